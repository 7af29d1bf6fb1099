/*
 * Does the work of the puppy's steps, from jumping in the mud to eating. Tap_Puddles,
 * Jump_Dog_Action and Genrate_Splash form a chain that shares Jumped_Puddle. The vacuuming and
 * rubbing methods do a little on each call and close their step when the last bit is done, while
 * the food methods test a single drop and then play a timed sequence. Tags carry progress between
 * steps: a puddle becomes Tag_Done when jumped in and Tag_Finished when vacuumed.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Mud_Splash.h"
#include "levels/dog/DogCleanup_View.h"
#include "levels/dog/Dog_Coat.h"

namespace plimbury {
namespace {

constexpr Vec2 Splash_Points[] = {{673, 429},  {1019, 440}, {867, 476}, {857, 287}, {599, 183},
                                  {1019, 208}, {303, 499},  {135, 247}, {499, 333}};
constexpr std::string_view First_Mud[] = {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt"};
constexpr std::string_view Second_Mud[] = {"L_Leg_Dirt", "R_Leg_Dirt", "Tail_Dirt"};
constexpr Rect Puppy_Mouth{735, 361, 97, 58};

constexpr Rub_Rule Dusting = Duster_Rub(51, 0.1f);
constexpr Rub_Rule Soaping = Sponge_Rub(std::size(Foam_Spot), 0.05f);
constexpr Rub_Rule Rinsing = Shower_Rub(std::size(Foam_Spot), 0.05f);
constexpr Rub_Rule Drying = Towel_Rub(std::size(Dog_Drops), 0.05f, 100);

Action Yip()
{
    return after(0.2f, sound("DCV_PuppyHappy.mp3"));
}

} // namespace

// ---- Making a mess

void DogCleanup_View::Tap_Puddles()
{
    const auto tapped = std::ranges::find_if(Floor_Puddle, [this](const Sprite* puddle) { return Can_Pick(puddle); });
    // A tap during a hop is ignored, since it would change Jumped_Puddle, which Genrate_Splash
    // reads about 1.1 s after the tap: 0.5 s of hop and 0.6 s of jump.
    if (tapped == Floor_Puddle.end() || Char_Skeleton->isBusy())
        return;

    schedule(&DogCleanup_View::Play_Idel_Animation, 10);
    Tap_Sound();
    unschedule(&Editing::Tool_Indication);
    (*tapped)->setTag(Tag_Done);
    Jumped_Puddle = tapped - Floor_Puddle.begin();

    const Puddle& puddle = Puddles[Jumped_Puddle];
    const Action hop = together(scaleTo(0.5f, puddle.Puppy_Scale), jumpTo(0.5f, puddle.Landing, 40));
    Char_Skeleton->run(sequence(hop, sound("DCV_Puppytap_SFX.mp3"), call([this] { Jump_Dog_Action(); })));
}

void DogCleanup_View::Jump_Dog_Action()
{
    const auto land = [this] {
        Genrate_Splash();
        Char_Skeleton->setTimeScale(1);
        Play_Normal_Animation();
    };
    BridgeClass::Vibrate(35);
    Char_Skeleton->setTimeScale(2);
    Char_Skeleton->play("Jump");
    Char_Skeleton->run(after(0.6f, call(land)));
}

void DogCleanup_View::Genrate_Splash()
{
    const Vec2 origin = Puddles[Jumped_Puddle].Splash;
    // Keeps Is_Gate_Shut true for four seconds, as it asks whether this node is still busy with an
    // action.
    Busy_Node->run(delay(4));
    Burst("PCV_Mud_Throw_Particle.plist", origin);
    audio::play("PCV_Mud_Jump_SFX.mp3");
    Throw_Mud_Splashes(this, origin, Splash_Points);

    // The count is raised before the test: 1 shows the first mud slots, 2 shows the second, and 3
    // fails the test, so the stains on the house fade in and the step ends.
    if (++Jump_Count < std::ssize(Puddles)) {
        Char_Skeleton->setSlotsAlpha(Jump_Count == 1 ? First_Mud : Second_Mud, 1);
        return Hint_After(5);
    }
    for (Sprite* stain : House_Mud)
        stain->run(after(0.2f, fadeTo(0.5f, 255)));
    Finish_Step(5.3f);
}

// ---- The yard and the house

void DogCleanup_View::Vaccume_Action()
{
    // The tag is captured by value, because the returned predicate outlives the call that made it.
    // Puddles and stains are sought apart, so one call can shrink one of each.
    const auto isUnderNozzle = [this](int tag) {
        return [this, tag](const Sprite* mud) { return mud->tag() == tag && Probe_Meets(mud->box()); };
    };
    const auto puddle = std::ranges::find_if(Floor_Puddle, isUnderNozzle(Tag_Done));
    if (puddle != Floor_Puddle.end() && Sucks_Up(*puddle, Puddles[puddle - Floor_Puddle.begin()].Gone_At, Tag_Finished))
        Finish_If_Vacuumed(1.1f);

    Sprite* stain = First_Of(House_Mud, isUnderNozzle(Tag_Untouched));
    if (stain && Sucks_Up(stain, 0.05, Tag_Done))
        Finish_If_Vacuumed(0.51f);
}

// Shrinks the mud. When that was the last of it, gives it the tag and returns true.
bool DogCleanup_View::Sucks_Up(Sprite* mud, double goneAt, int tag)
{
    // A piece is gone at or below goneAt. At a scale of 0.18 the second puddle, whose limit is
    // 0.2, is finished, while the other two shrink on to 0.05.
    if (Shrink_Dirt(mud, 0.05) > goneAt)
        return false;
    mud->setScale(0);
    mud->setTag(tag);
    Shine_Burst(mud->position());
    Tool_Done_Sound();
    return true;
}

void DogCleanup_View::Finish_If_Vacuumed(float seconds)
{
    // Called only after a piece has got its new tag. If the last puddle and the last stain go in
    // the same call, the puddle's check still finds the stain untouched, so the step is finished
    // once.
    if (std::ranges::count(Floor_Puddle, Tag_Done, &Node::tag) > 0 || First_Of(House_Mud, Is_Untouched))
        return;
    Appriciation();
    Tool_End();
    Vacuum_Icon->setTag(Tag_Done);
    schedule(&DogCleanup_View::Play_Happy_Animation, 0.5f);
    Finish_Step(seconds);
}

void DogCleanup_View::WebClean_Action()
{
    if (Is_Bar_Rising())
        return;

    if (Probe_Meets(House_Dirt->box()) && Is_Untouched(House_Dirt)) {
        Wipe_Dirt(*this, House_Dirt, Dusting, Web_Dust_Emitter);
        Spider_Web->setOpacity(House_Dirt->opacity());
    }
    if (Is_Bar_Full(Dusting)) {
        Appriciation();
        Finish_Happily();
    }
}

void DogCleanup_View::Finish_Happily()
{
    // Play_Happy_Animation leads on to the sad loop, so the puppy is glad for one clip only.
    // Towel_Action leaves this out and calls Finish_Rub_Step directly.
    schedule(&DogCleanup_View::Play_Happy_Animation, 0.5f);
    Finish_Rub_Step(1.1f);
}

// ---- The puppy

void DogCleanup_View::SpongeRub_Action()
{
    if (!Coat.Soap(Hit_Probe->box(), Soaping, Bubbles_Emitter))
        return;
    Coat.Show_Drops();
    Char_Skeleton->setSlotsAlpha(Dog_Dirt, 0);
    Burst_Over_Puppy();
    Yard_Sprite->run(Yip());
    Finish_Happily();
}

void DogCleanup_View::Shower_Action()
{
    if (!Coat.Rinse(Hit_Probe->box(), Rinsing))
        return;
    Burst_Over_Puppy();
    Appriciation();
    Finish_Happily();
}

void DogCleanup_View::Towel_Action()
{
    if (!Coat.Dry(Hit_Probe->box(), Drying, Towel_Emitter))
        return;
    Burst_Over_Puppy();
    Yard_Sprite->run(Yip());
    Finish_Rub_Step(1.1f);
}

void DogCleanup_View::FoodDrop_Action()
{
    if (!Tool_Sprite->box().meets(Food_Bowl->box()))
        return Miss(0.5f);

    const auto pour = [this] {
        Dog_Food_Emitter->restart();
        audio::play("DCV_DropFood_SFX.mp3");
        Play_Idel_Animation();
        // Piece n appears n tenths of a second after the pour begins, so the eighteenth and last
        // comes at 1.8 s, just as the delay in the sequence below ends.
        for (float number = 1; Sprite * piece : Bowl_Food)
            piece->run(after(0.1f * number++, engine::show()));
    };
    const auto finish = [this] {
        Tool_Done_Sound();
        Star_Burst(Food_Bowl->position());
        Finish_Food_Step();
    };
    Close_Drag();
    Food_Packet->setTag(Tag_Done);
    Tool_Sprite->run(sequence(moveTo(0.1f, {956, 231}), rotateTo(0.2f, 90), call(pour), delay(1.8f), rotateTo(0.2f, 0),
                              call(finish)));
}

void DogCleanup_View::FoodEat_Action()
{
    if (!Tool_Sprite->box().meets(Puppy_Mouth))
        return Miss(0.5f);

    // Two gulps, a second apart: the top ten pieces, and then the rest.
    const auto eat = [this] {
        audio::play("DCV_Eating_SFX.mp3");
        Char_Skeleton->play("Eating");
        for (int eaten = 0; Sprite * piece : Carried_Food | std::views::reverse)
            piece->run(after(eaten++ < 10 ? 0 : 1, engine::hide()));
    };
    const auto finish = [this] {
        // The bowl's icon has its own set of pieces, apart from those in the hand, and they have
        // to be hidden as well or the bowl would still look full.
        for (Sprite* piece : Bowl_Food)
            piece->hide();
        Burst_Over_Puppy();
        Appriciation();
        Finish_Food_Step();
    };
    Close_Drag();
    Food_Bowl->setTag(Tag_Done);
    Tool_Sprite->run(sequence(moveTo(0.1f, {784, 321}), call(eat), delay(2), call(finish)));
}

void DogCleanup_View::Finish_Food_Step()
{
    Char_Skeleton->loop("Happy");
    Tool_End();
    Finish_Step(1.1f);
}

} // namespace plimbury
