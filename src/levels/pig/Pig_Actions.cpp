/*
 * Carries out the pig's part of the game: two jumps in the mud, the move to Pig_Target, the
 * clearing of mud and grass, the bath and the fruit. Each action checks its target, returns or
 * misses when it is not met, and calls Finish_Step when the work is complete. Delayed calls link
 * the longer scenes, as when a jump leads to Genrate_Splash and then Finish_Jump. Jump_Count and
 * Fruits_Eaten carry progress between calls, and the bath keeps its own in Coat.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Mud_Splash.h"
#include "levels/common/Slots.h"
#include "levels/common/Tools.h"
#include "levels/pig/Pig_Cleanup_View.h"
#include "levels/pig/Pig_Coat.h"

namespace plimbury {
namespace {

constexpr int Jumps_Needed = 2;
constexpr Vec2 Splash_Targets[] = {{673, 429},  {1019, 440}, {867, 476}, {857, 287}, {599, 183},
                                   {1019, 208}, {303, 499},  {135, 247}, {499, 333}};
constexpr std::string_view First_Jump_Dirt[] = {"L_Hand_Dirt", "Body_Dirt", "R_Leg_Dirt"};
constexpr Rect Pig_Mouth{508, 268, 130, 70};

// The counts are taken from the tables in Pig_Coat.h, so the rules follow when spots are added or
// removed.
constexpr Rub_Rule Soaping = Sponge_Rub(std::size(Pig_Foam_Spots), 0.05f, 100);
constexpr Rub_Rule Rinsing = Shower_Rub(std::size(Pig_Foam_Spots), 0.05f, 100);
constexpr Rub_Rule Drying = Towel_Rub(std::size(Pig_Drops), 0.05f);

} // namespace

// ---- In the mud

void Pig_Cleanup_View::Jump_Pig_Action()
{
    Tap_Sound();
    BridgeClass::Vibrate(35);
    // Stays Tag_Done for the whole jump; Finish_Jump sets Tag_Untouched again only if another jump
    // is still needed.
    Char_Skeleton->setTag(Tag_Done);
    Char_Skeleton->setTimeScale(2);
    if (Jump_Count == 0)
        Char_Skeleton->loop("Jump_1");
    else
        Char_Skeleton->play("Jump_2");

    const auto land = [this] {
        // Must come first, since it counts the jump. The test below then sees 1 after the first
        // landing and loops Normal, and 2 after the second and loops Jump_3.
        Genrate_Splash();
        Char_Skeleton->setTimeScale(1);
        Char_Skeleton->loop(Jump_Count == Jumps_Needed ? "Jump_3" : "Normal");
    };
    Char_Skeleton->run(after(0.6f, call(land)));
}

void Pig_Cleanup_View::Genrate_Splash()
{
    ++Jump_Count;
    audio::play("PCV_Mud_Jump_SFX.mp3");
    Burst("PCV_Mud_Throw_Particle.plist", {719, 188});
    Throw_Mud_Splashes(this, {725, 190}, Splash_Targets);

    const auto getDirty = [this] {
        if (Jump_Count == 1)
            Char_Skeleton->setSlotsAlpha(First_Jump_Dirt, 1);
        else
            Char_Skeleton->setSlotAlpha("Face_Dirt", 1);
    };
    // The dirt appears 0.5 s after the landing and Finish_Jump follows 3 s later. Jump_Count must
    // not change before getDirty has read it, or the wrong slots get dirty.
    Char_Skeleton->run(
        after(0.5f, call(getDirty), delay(2), sound("PCV_Splate_SFX.mp3"), delay(1), call([this] { Finish_Jump(); })));
}

void Pig_Cleanup_View::Finish_Jump()
{
    if (Jump_Count < Jumps_Needed)
        return Char_Skeleton->setTag(Tag_Untouched);
    Char_Skeleton->loop("Jump_3");
    Appriciation();
    Star_Burst({731, 337});
    Finish_Step(1);
}

void Pig_Cleanup_View::Lift_Pig()
{
    Char_Skeleton->setZ(2);
    // The old track and its pose are cleared before Normal starts, so nothing of the wallowing is
    // carried into it.
    Char_Skeleton->clearTrack();
    Char_Skeleton->setToSetupPose();
    Char_Skeleton->loop("Normal");
    Grab();
}

void Pig_Cleanup_View::Pig_Put_Action()
{
    if (!Char_Skeleton->box().meets(Pig_Target->box()))
        return Miss(0.51f);

    Close_Drag();
    BridgeClass::Vibrate(35);
    audio::play("PCV_PigPut_SFX.mp3");
    Pig_Target->setTag(Tag_Done);
    Char_Skeleton->setPosition(Pig_Target->position());
    // Undoes the raised z that Lift_Pig gave the pig for the drag.
    Char_Skeleton->setZ(0);
    Char_Skeleton->loop("Irrited");
    Praise_Pig();
    Finish_Step(1.1f);
}

void Pig_Cleanup_View::Return_Pig()
{
    const auto wallow = [this] {
        Char_Skeleton->setZ(0);
        Char_Skeleton->loop("Jump_3");
    };
    // The z drops only on arrival, so the pig keeps its raised place in the drawing order on the
    // way back.
    Char_Skeleton->run(sequence(moveTo(0.5f, Place_In_Mud), call(wallow)));
}

// ---- The yard

void Pig_Cleanup_View::Vaccum_Action()
{
    if (Mud_Pool->isBusy() || !Probe_Meets(Centre_Box(Mud_Pool->box(), {0, 0}, {50, 50})))
        return;

    // This empty delay is a timer: while it runs the pool is busy, so the mud shrinks at most once
    // in 0.1 s however many drag events arrive.
    Mud_Pool->run(delay(0.1f));
    Shrink_Dirt(Mud_Front, 0.05);
    // The pool decides when the work is done. At 0.05 or less the remainder is not worked off but
    // set to scale 0, together with Mud_Front.
    if (Shrink_Dirt(Mud_Pool, 0.05) > 0.05)
        return;

    Mud_Pool->setTag(Tag_Done);
    Mud_Pool->setScale(0);
    Mud_Front->setScale(0);
    Finish_Yard_Step();
}

void Pig_Cleanup_View::GrassCutting_Action()
{
    if (Busy_Node->isBusy() || !Probe_Meets(Centre_Box(Grass_Patch->box(), {-50, -50}, {100, 50})))
        return;

    Busy_Node->run(delay(0.1f));
    // Restarted only when it has run out, so that steady cutting does not keep setting the
    // particles back to their beginning.
    if (!Grass_Cuttings->isActive())
        Grass_Cuttings->restart();
    if (!Fade_Dirt(Grass_Patch, 15))
        return;

    Char_Skeleton->loop("Happy");
    Finish_Yard_Step();
}

void Pig_Cleanup_View::Finish_Yard_Step()
{
    Appriciation();
    BridgeClass::Vibrate(35);
    Tool_Done_Sound();
    Shine_Burst({750, 209});
    Tool_End();
    // Held_Icon is used after Tool_End, so Tool_End has to leave it set.
    Held_Icon->setTag(Tag_Done);
    schedule(&Pig_Cleanup_View::Play_Happy_Animation, 0.51f);
    Finish_Step(1.1f);
}

// ---- Bath and supper

void Pig_Cleanup_View::SpongeRub_Action()
{
    // Soaping tests the whole box of the sponge, while the shower and the towel test Hit_Probe.
    if (!Coat.Soap(Tool_Sprite->box(), Soaping, Sponge_Bubbles))
        return;
    Coat.Show_Drops();
    Char_Skeleton->setSlotsAlpha(Pig_Dirt, 0);
    Praise_Pig();
    Finish_Rub_Step(1.1f);
    schedule(&Pig_Cleanup_View::Play_Happy_Animation, 0.51f);
}

void Pig_Cleanup_View::Shower_Action()
{
    if (!Coat.Rinse(Hit_Probe->box(), Rinsing))
        return;
    Praise_Pig();
    Finish_Rub_Step(1.1f);
    schedule(&Pig_Cleanup_View::Play_Happy_Animation, 0.51f);
}

void Pig_Cleanup_View::Towel_Action()
{
    if (!Coat.Dry(Hit_Probe->box(), Drying, Towel_Dust))
        return;
    Char_Skeleton->loop("Happy");
    Praise_Pig();
    Finish_Rub_Step(1.1f);
}

void Pig_Cleanup_View::Fruit_Eat_Action()
{
    if (!Tool_Sprite->box().meets(Pig_Mouth))
        return Miss(0.51f);

    Close_Drag();
    // Counted before the bite, so that Swallow already includes this fruit when it compares with
    // the number of fruits.
    ++Fruits_Eaten;
    Picked_Fruit->setTag(Tag_Done);

    const auto bite = [this] {
        Effect_Id = audio::play("PCV_Eating_1_SFX.mp3");
        Eating_Particle->setPicture(Picked_Fruit->pictureName());
        Eating_Particle->restart();
        Char_Skeleton->loop("Eating");
    };
    // Swallow comes 2.1 s after the drop: 0.1 s to the mouth, 0.5 s of shrinking and 1.5 s of
    // chewing.
    Tool_Sprite->run(
        sequence(moveTo(0.1f, {557, 248}), call(bite), scaleTo(0.5f, 0), delay(1.5f), call([this] { Swallow(); })));
}

void Pig_Cleanup_View::Swallow()
{
    Char_Skeleton->loop("Happy");
    if (Fruits_Eaten < Fruit_Sprite.size())
        return Hint_After(0.51f);
    Praise_Pig();
    Finish_Step(1);
}

void Pig_Cleanup_View::Praise_Pig()
{
    // Placed from the skeleton, so the stars follow the pig to wherever the current step has put
    // it.
    Star_Burst(Above(Char_Skeleton, 150));
    Appriciation();
}

} // namespace plimbury
