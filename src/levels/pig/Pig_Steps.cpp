/*
 * Steers the level by the step number in Tool_Index. Open_Step slides the step's tool in and
 * orders a hint, On_Pick starts a drag, On_Drag passes movement to the work methods, and
 * On_Release judges or returns what was held. Walk and Finale take no touch and move on by timers.
 * The waits are tied to slides of 1 second, so a changed slide time means changing them too.
 */
#include "levels/common/Tools.h"
#include "levels/pig/Pig_Cleanup_View.h"

namespace plimbury {
namespace {

constexpr Vec2 Leftwards{-500, 0}, Rightwards{500, 0};
// The hint points below, the towel strokes from x 515 to 604 and the eating particles at x 560 are
// laid out for a pig standing here.
constexpr Vec2 Washing_Spot{557, 101};

// Where the hints point.
constexpr Vec2 Over_Pig{564, 384}, Over_Mouth{560, 313};

} // namespace

void Pig_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Mud_Jumps:
    case Lift_Out:
        return Tool_Indication();
    case Vacuum:
        Slide_In(Vacuum_Icon, Leftwards, 1);
        return Hint_After(1.1f);
    case Cutter:
        return Swap_Tools(Vacuum_Icon, Cutter_Icon);
    case Walk:
        Slide_Out(Cutter_Icon, Rightwards, 1);
        // The cutter is gone after 1 second, the pig walks from 1.1 to 2.1, and the step ends at
        // 2.2.
        Char_Skeleton->run(after(1.1f, moveTo(1, Washing_Spot)));
        return Finish_Step(2.2f);
    case Sponge:
        Slide_In(Sponge_Icon, Leftwards, 1);
        return Hint_After(1.1f);
    case Shower:
        return Swap_Tools(Sponge_Icon, Shower_Icon);
    case Towel:
        return Swap_Tools(Shower_Icon, Towel_Icon);
    case Feeding:
        audio::play("PCV_Pig_Expression_SFX.mp3");
        return Swap_Tools(Towel_Icon, Fruit_Basket, 1);
    case Finale:
        Slide_Out(Fruit_Basket, Rightwards, 1);
        return schedule(&Pig_Cleanup_View::Jump_For_Joy, 1);
    }
}

// With the default wait the old tool leaves from 0 to 1 second, the new one arrives from 1.1 to
// 2.1, and the hint follows at 2.2. A wait above 1.2 would bring the hint before the tool is in
// place.
void Pig_Cleanup_View::Swap_Tools(Node* leaving, Node* coming, float wait)
{
    Slide_Out(leaving, Rightwards, 1);
    Slide_In(coming, Leftwards, 1, wait);
    Hint_After(2.2f);
}

void Pig_Cleanup_View::Jump_For_Joy()
{
    const auto settle = [this] {
        Char_Skeleton->loop("Happy");
        End_After(2.1f);
    };
    audio::play("PCV_Pig_Expression_SFX.mp3");
    Char_Skeleton->loop("Jump_1");
    Char_Skeleton->run(after(6, call(settle)));
}

void Pig_Cleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Mud_Jumps:
        return PCV_Hand->TapEffect({791, 288}, 0, 0.5f, endless, -90);
    case Lift_Out:
        return PCV_Hand->OneWayMove(Above(Char_Skeleton, 200), Above(Pig_Target));
    case Vacuum:
        return PCV_Hand->OneWayMove(Above(Vacuum_Icon), Above(Grass_Patch));
    case Cutter:
        return PCV_Hand->OneWayMove(Above(Cutter_Icon), Above(Grass_Patch));
    case Sponge:
        return PCV_Hand->OneWayMove(Above(Sponge_Icon), Over_Pig);
    case Shower:
        return PCV_Hand->OneWayMove({1037, 202}, Over_Pig);
    case Towel:
        return PCV_Hand->OneWayMove(Above(Towel_Icon), Over_Pig);
    case Feeding:
        return PCV_Hand->OneWayMove({1007, 198}, Over_Mouth);
    }
}

void Pig_Cleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Lift_Out:
        return PCV_Hand->TapEffect(Above(Pig_Target));
    case Vacuum:
        return PCV_Hand->TowWayMove({525, 218}, {884, 218});
    case Cutter:
        return PCV_Hand->TowWayMove({583, 204}, {883, 204});
    case Sponge:
    case Shower:
    case Towel:
        return PCV_Hand->TowWayMove({515, 264}, {604, 264});
    case Feeding:
        return PCV_Hand->TapEffect(Over_Mouth);
    }
}

void Pig_Cleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Mud_Jumps:
        // The second test is about the pig's mark, not the touch: a tap during a jump finds it
        // marked and does nothing.
        if (Is_Touched(Char_Skeleton) && Is_Untouched(Char_Skeleton))
            Jump_Pig_Action();
        return;
    case Lift_Out:
        if (Is_Touched(Char_Skeleton) && !Char_Skeleton->isBusy())
            Lift_Pig();
        return;
    case Vacuum:
        if (Can_Pick(Vacuum_Icon)) {
            Switch_On(Vacuum_Dust, "PCV_Vaccum_SFX.mp3");
            Click_Common_Action(Vacuum_Icon, Vacuum_Grip);
        }
        return;
    case Cutter:
        if (Can_Pick(Cutter_Icon)) {
            Click_Common_Action(Cutter_Icon, Cutter_Grip);
            Effect_Id = audio::loop("PCV_Grass_Cutting_SFX.mp3");
            Frame_Animation_WO_SOUND(Tool_Sprite, 0, 1, 2, "PCV_Grass_Cutter_", endless, 0.1f);
        }
        return;
    case Sponge:
        return Pick_Sponge(*this, Sponge_Icon);
    case Shower:
        return Pick_Shower(*this, Shower_Icon, Shower_Spray);
    case Towel:
        return Pick_Towel(*this, Towel_Icon, Tool_Sprite);
    case Feeding:
        // Searched backwards, so that of overlapping fruits the later one wins: fruits 2 and 4 lie
        // 21 apart in x, and a touch on both takes 4.
        if (Sprite* fruit = First_Picked(Fruit_Sprite | std::views::reverse)) {
            Picked_Fruit = fruit;
            Click_Common_Action(fruit, {.Picture = fruit->pictureName(), .Carry = {0, 20}});
        }
        return;
    }
}

void Pig_Cleanup_View::On_Drag()
{
    switch (Tool_Index) {
    case Lift_Out:
        // The pig itself follows the finger here, not a tool sprite.
        return Char_Skeleton->setPosition(Touch_Pos);
    case Vacuum:
        return Vaccum_Action();
    case Cutter:
        return GrassCutting_Action();
    case Sponge:
        return SpongeRub_Action();
    case Shower:
        return Shower_Action();
    case Towel:
        return Towel_Action();
    }
}

void Pig_Cleanup_View::On_Release()
{
    switch (Tool_Index) {
    case Lift_Out:
        return Pig_Put_Action();
    case Feeding:
        return Fruit_Eat_Action();
    default:
        return Miss(0.5f);
    }
}

// Both emitters are stopped whichever tool was in hand. The pig is sent back before the base class
// ends the drag.
void Pig_Cleanup_View::Tool_End()
{
    Shower_Spray->stop();
    Vacuum_Dust->stop();
    if (Tool_Index == Lift_Out)
        Return_Pig();
    Editing::Tool_End();
}

} // namespace plimbury
