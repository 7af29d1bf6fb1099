/*
 * Does the player's work in the cow level. On_Pick, On_Drag and On_Release choose a method here by
 * Tool_Index. A typical one checks where the tool is, tags its target Tag_Done, moves a counter or
 * the coat on, and then asks for a new hint or calls Finish_Step. The counters run on from the
 * header's starting values and are not reset here.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"
#include "levels/cow/Cow_Cleanning_View.h"
#include "levels/cow/Cow_Coat.h"

namespace plimbury {
namespace {

constexpr Rect Trolley_Mouth{624, 146, 118, 50};
constexpr Rect Cow_Mouth{364, 340, 100, 67};
// Indexed by Bottle_Index, so there must be a place for each of the three Bottles.
constexpr Vec2 Full_Bottle_Places[] = {{750, 265}, {714, 249}, {664, 257}};
constexpr int Last_Bite = 5, Milk_Taps_Needed = 5;

constexpr Rub_Rule Dusting = Duster_Rub(51, 0.05f);
// The number of moves comes from the list of foam spots or drops, so lengthening a list also
// lengthens the rubbing.
constexpr Rub_Rule Soaping = Sponge_Rub(std::size(Cow_Foam_Spots), 0.03f);
constexpr Rub_Rule Rinsing = Shower_Rub(std::size(Cow_Foam_Spots), 0.03f);
constexpr Rub_Rule Drying = Towel_Rub(std::size(Cow_Drops), 0.03f);

} // namespace

// ---- The yard

void Cow_Cleanning_View::Hay_Action()
{
    if (!Tool_Sprite->box().meets(Trolley_Mouth))
        return Miss(0.51f);

    Close_Drag();
    Effect_Id = audio::play("HCV_Dustbin_SFX.mp3");
    BridgeClass::Vibrate(35);
    Tool_Sprite->hide();
    Picked_Hay->setTag(Tag_Done);
    // Trolley_Hay needs at least as many tufts as Floor_Hay: the ninth drop shows index 8, and the
    // count of 9 then ends the step.
    Trolley_Hay[Trolley_Hay_Count++]->show();
    Trolley->run(Nudge(0.1f, {0, -20}));
    Burst("HCV_Dustbin_Particle.plist", {682, 194});

    if (Trolley_Hay_Count < Floor_Hay.size())
        return Hint_After(0.51f);
    Appriciation();
    Finish_Step(1.1f);
}

void Cow_Cleanning_View::Vaccum_Action()
{
    Sprite* puddle =
        First_Of(Floor_Puddle, [this](Sprite* one) { return Probe_Meets(one->box()) && Is_Untouched(one); });
    // The 0.1 s delay on Busy_Node limits shrinking to ten times a second, however fast the drag
    // events come.
    if (!puddle || Busy_Node->isBusy())
        return;

    CCV_Hand->HideHand();
    Busy_Node->run(delay(0.1f));
    if (Shrink_Dirt(puddle, 0.05) > 0.2)
        return;

    // Tagged before it shrinks away, so that further drags skip it and the search below no longer
    // counts it.
    puddle->setTag(Tag_Done);
    puddle->run(sequence(scaleTo(0.2f, 0), call([this, puddle] {
                             Shine_Burst(puddle->position());
                             Tool_Done_Sound();
                         })));

    if (First_Of(Floor_Puddle, Is_Untouched))
        return;
    Appriciation();
    Tool_End();
    Vacuum_Icon->setTag(Tag_Done);
    Finish_Step(1.1f);
}

void Cow_Cleanning_View::WebClean_Action()
{
    // Moves made while the bar rises do nothing. Once it rests, the full bar is tested on each
    // move, even one that is off the dirt.
    if (Is_Bar_Rising())
        return;

    if (Probe_Meets(House_Dirt->box()) && Is_Untouched(House_Dirt))
        Wipe_Dirt(*this, House_Dirt, Dusting, Web_Dust);
    if (Is_Bar_Full(Dusting)) {
        Appriciation();
        Finish_Rub_Step(1);
    }
}

// ---- The cow

void Cow_Cleanning_View::Swat(Sprite* insect)
{
    CCV_Hand->HideHand();
    audio::play("CCV_Kill_Insect.mp3");
    // The tag keeps On_Pick from finding this insect again as it tumbles, so it counts once.
    // Stopping its actions ends the endless bobbing.
    insect->setTag(Tag_Done);
    insect->stopActions();
    Star_Burst(insect->position());

    // Even places in the list (0, 2, 4, 6) fall right, odd ones left.
    const bool fallsRight = (std::ranges::find(Insect_Sprite, insect) - Insect_Sprite.begin()) % 2 == 0;
    insect->run(Tumble_Away(fallsRight));

    if (++Insects_Killed < Insect_Sprite.size())
        return;
    Play_Happy_Animation();
    Finish_Step(1.52f);
}

void Cow_Cleanning_View::SpongeRub_Action()
{
    // Soap returns false until the coat is done, so what follows waits for the end of the step.
    if (!Coat.Soap(Hit_Probe->box(), Soaping, Sponge_Bubbles))
        return;
    Coat.Show_Drops();
    Char_Skeleton->setSlotsAlpha(Cow_Dirt, 0);
    Finish_Washing_Step();
    schedule(&Cow_Cleanning_View::Play_Happy_Animation, 0.5f);
}

void Cow_Cleanning_View::Shower_Action()
{
    // No emitter is passed here, because Pick_Shower has already switched the spray on.
    if (!Coat.Rinse(Hit_Probe->box(), Rinsing))
        return;
    Finish_Washing_Step();
    schedule(&Cow_Cleanning_View::Play_Happy_Animation, 0.5f);
}

void Cow_Cleanning_View::Towel_Action()
{
    if (!Coat.Dry(Hit_Probe->box(), Drying, Towel_Dust))
        return;
    Finish_Washing_Step();
    Char_Skeleton->loop("Happy");
}

void Cow_Cleanning_View::Finish_Washing_Step()
{
    Tool_Done_Sound();
    // The cow stands at {607, 98} after Walk_To_Front, so the stars burst at {607, 298}.
    Star_Burst(Char_Skeleton->position() + Vec2{0, 200});
    Appriciation();
    Finish_Rub_Step(1.1f);
}

void Cow_Cleanning_View::Take_Portion()
{
    Basket_Hay->setPicture(Numbered("CCV_Basket_Hay", Bites));
    Click_Common_Action(Basket_Hay, {.Picture = "CCV_Hay_Eat_Use.png", .Scale = Item_Scale - 0.2f, .Carry = {0, 10}});
    Basket_Hay->show();
}

void Cow_Cleanning_View::Eat_Action()
{
    if (!Tool_Sprite->box().meets(Cow_Mouth))
        return Miss(0.51f);

    Close_Drag();
    ++Bites;
    // Swallow comes 2.2 s after the drop: 0.2 to reach the mouth, 0.5 to vanish and 1.5 to chew.
    Tool_Sprite->run(
        sequence(moveTo(0.2f, {406, 282}), sound("HCV_Eating_SFX.mp3"), call([this] { Char_Skeleton->play("Eating"); }),
                 together(scaleTo(0.5f, 0), moveBy(0.5f, {-20, 50})), delay(1.5f), call([this] { Swallow(); })));
}

void Cow_Cleanning_View::Swallow()
{
    Char_Skeleton->play("Ear_Movement");
    Char_Skeleton->queue("Happy", true);
    // Bites starts at 2, so the third portion brings it to 5 and ends the feeding.
    if (Bites < Last_Bite)
        return Hint_After(0.51f);

    Appriciation();
    Tool_Done_Sound();
    Basket_Hay->setTag(Tag_Done);
    Appriciation();
    Finish_Step(1.1f);
}

// ---- The milk

void Cow_Cleanning_View::Milk()
{
    Tap_Sound();
    // On_Pick refuses taps while this delay runs, so each squirt ends before the next can begin.
    Busy_Node->run(delay(0.51f));
    Bucket_Milk->show();
    Frame_Animation_WO_SOUND(Bucket_Milk, 0, 1, 2, "CCV_Bucket_Milk", 1, 0.2f);
    Milk_Squirt[random::below(3)]->run(sequence(sound("CCV_CowMilk.mp3"), engine::show(), delay(0.5f), engine::hide()));

    if (++Milk_Taps < Milk_Taps_Needed)
        return Hint_After(0.51f);
    Finish_Step(0.51f);
}

void Cow_Cleanning_View::Milk_Poring_Action()
{
    const Bottle& bottle = Bottles[Bottle_Index];
    if (!Tool_Sprite->box().meets(bottle.Milk_Bottle->box()) || !Is_Untouched(bottle.Milk_Bottle))
        return Miss(0.51f);

    Close_Drag();
    BridgeClass::Vibrate(35);
    bottle.Milk_Bottle->setTag(Tag_Done);

    // Captures a copy of the three pointers, so the action does not depend on the local reference.
    const auto startPouring = [this, bottle] {
        audio::play("CCV_Fill_Milk_SFX.mp3");
        Pouring_Sprite->show();
        Frame_Animation_WO_SOUND(Pouring_Sprite, 0, 1, 2, "CCV_Milkpouring_Frame_", endless, 0.2f);
        Frame_Animation_WO_SOUND(bottle.Bottle_Milk, 0, 1, 4, "CCV_Milk_Bottle_Frame_", 1, 0.5f);
    };
    const auto stopPouring = [this] {
        Pouring_Sprite->hide();
        Pouring_Sprite->stopActions();
    };
    const auto goHome = [this, bottle] {
        Tool_End();
        Tool_Done_Sound();
        Star_Burst(bottle.Milk_Bottle->position());
    };
    // The bucket is done after 3.6 s. The cap jumps on from 3.7 to 4.2 s, and the bottle leaves at
    // 4.5 s and arrives at 5 s, when Next_Bottle runs. Changing one time means checking the
    // others.
    Tool_Sprite->run(sequence(moveTo(0.2f, {475, 422}), rotateTo(0.2f, 55), call(startPouring), delay(3),
                              call(stopPouring), rotateTo(0.2f, 0), call(goHome)));
    bottle.Bottle_Cap->run(after(3.7f, jumpTo(0.5f, {52, 226}, 20)));
    bottle.Milk_Bottle->run(
        after(4.5f, moveTo(0.5f, Full_Bottle_Places[Bottle_Index]), call([this] { Next_Bottle(); })));
}

void Cow_Cleanning_View::Next_Bottle()
{
    // The index stops at 2, so it stays valid for Bottles after the last one is filled.
    if (Bottle_Index + 1 == Bottles.size())
        return Finish_Step(1.1f);
    Bottles[++Bottle_Index].Milk_Bottle->show();
}

} // namespace plimbury
