/*
 * Leads the sheep level through its steps by switching on Tool_Index. Opening a step slides its
 * tool or the bucket in; picking, dragging and releasing then go to the work methods. In the leaf
 * and wool steps the thing picked is a transparent target named after the coat slot it covers, so
 * that slot is hidden while the piece is carried and shown again if it is returned. Walk_In,
 * Bucket_Out and End run on timers without touches.
 */
#include "levels/common/Tools.h"
#include "levels/sheep/Sheep_Cleanup_View.h"

namespace plimbury {
namespace {

constexpr Vec2 Tool_In{-500, 0}, Tool_Out = -Tool_In;
// The bucket waits on the left at x -498, so it comes in rightwards, to 302, and leaves by the
// negated slide.
constexpr Vec2 Bucket_Slide{800, 0};

// Where the hints point.
constexpr Vec2 Over_Bucket{300, 162}, Over_Sheep{605, 264};

} // namespace

void Sheep_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Vacuum:
        // Ends the footsteps and falling leaves that Enter_Effect started.
        audio::stop(Effect_Id);
        std::ranges::for_each(Leaf_Fall_Emitter, &ParticleSystem::stop);
        Slide_In(Vacuum_Icon, Tool_In, 1);
        return Hint_After(1.1f);
    case Walk_In:
        Slide_Out(Vacuum_Icon, Tool_Out, 1);
        return Walk_Back_In();
    case Coat_Leaves:
        Slide_In(Bucket_Back, Bucket_Slide, 1);
        return Hint_After(1.1f);
    case Sponge:
        return Swap_Tools(Bucket_Back, -Bucket_Slide, Sponge_Icon, Tool_In);
    case Shower:
        return Swap_Tools(Sponge_Icon, Tool_Out, Shower_Icon, Tool_In);
    case Towel:
        return Swap_Tools(Shower_Icon, Tool_Out, Towel_Icon, Tool_In);
    case Cotton:
        // The same bucket returns for the wool, so the leaves dropped earlier must be out of it.
        std::ranges::for_each(Bucket_Leaf, &Node::hide);
        return Swap_Tools(Towel_Icon, Tool_Out, Bucket_Back, Bucket_Slide);
    case Bucket_Out:
        Slide_Out(Bucket_Back, -Bucket_Slide, 1);
        return Finish_Step(1.1f);
    case End:
        return Jump_For_Joy();
    }
}

// The old tool is out at 1 second, the new one moves from 1.1 to 2.1, and the hint comes at 2.2.
void Sheep_Cleanup_View::Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in)
{
    Slide_Out(leaving, out, 1);
    Slide_In(coming, in, 1, 1.1f);
    Hint_After(2.2f);
}

void Sheep_Cleanup_View::Walk_Back_In()
{
    const auto setOff = [this] { Effect_Id = audio::loop("CCV_Cow_walk.mp3"); };
    const auto facePlayer = [this] {
        Char_Skeleton->show();
        audio::stop(Effect_Id);
        audio::play("Ch_Sad.mp3");
        Finish_Step(0);
    };
    // Mirrors the sheep to run leftwards and keeps its size. A second call would turn it back
    // again.
    Side_Skeleton->setScale(Side_Skeleton->scale() * Vec2{-1, 1});
    Side_Skeleton->setPosition({1596, 32});
    // Sets off at 1.1 seconds, after the vacuum has left, and reaches x 596 at 8.1. The front
    // view, at x 606, takes its place there.
    Side_Skeleton->run(after(1.1f, call(setOff), moveBy(7, {-1000, 0}), engine::hide(), call(facePlayer)));
}

void Sheep_Cleanup_View::Jump_For_Joy()
{
    const auto settle = [this] {
        Char_Skeleton->loop("Happy");
        End_After(2.1f);
    };
    audio::play("Character_Happy.mp3");
    Char_Skeleton->loop("Jump");
    Char_Skeleton->run(after(5, call(settle)));
}

void Sheep_Cleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Vacuum:
        // The last leaf may be counted just after the vacuum was let go.
        if (Is_Untouched(Vacuum_Icon))
            SHCV_Hand->OneWayMove(Above(Vacuum_Icon), {498, 277});
        return;
    case Coat_Leaves:
    case Cotton:
        // Points at the first leaf or tuft still on the coat; with none left no hint is shown.
        if (const Sprite* target = First_Of(Tool_Index == Cotton ? Cotton_Hit : Leaf_Hit, Is_Untouched))
            SHCV_Hand->OneWayMove(Above(target), Over_Bucket);
        return;
    case Sponge:
        return SHCV_Hand->OneWayMove(Above(Sponge_Icon), Over_Sheep);
    case Shower:
        return SHCV_Hand->OneWayMove(Above(Shower_Icon), Over_Sheep);
    case Towel:
        return SHCV_Hand->OneWayMove(Above(Towel_Icon), Over_Sheep);
    }
}

void Sheep_Cleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Vacuum:
        return SHCV_Hand->TowWayMove({246, 248}, {796, 239});
    case Coat_Leaves:
    case Cotton:
        return SHCV_Hand->TapEffect(Over_Bucket);
    case Sponge:
    case Shower:
    case Towel:
        return SHCV_Hand->TowWayMove({556, 249}, {660, 249});
    }
}

void Sheep_Cleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Vacuum:
        if (Can_Pick(Vacuum_Icon)) {
            Switch_On(Dryer_Emitter, "PCV_Vaccum_SFX.mp3");
            Click_Common_Action(Vacuum_Icon, Leaf_Vacuum_Grip);
        }
        return;
    case Coat_Leaves:
        // Null when the touch missed the targets, hence the test.
        Picked_Leaf = First_Picked(Leaf_Hit);
        if (Picked_Leaf)
            Pull_From_Coat(Picked_Leaf, Item_Scale);
        return;
    case Sponge:
        return Pick_Sponge(*this, Sponge_Icon);
    case Shower:
        return Pick_Shower(*this, Shower_Icon, Shower_Emitter);
    case Towel:
        return Pick_Towel(*this, Towel_Icon, Tool_Sprite);
    case Cotton:
        Picked_Cotton = First_Picked(Cotton_Hit);
        if (Picked_Cotton) {
            Play_Ireeted_Animation();
            Pull_From_Coat(Picked_Cotton, Item_Scale - 0.2f);
        }
        return;
    }
}

void Sheep_Cleanup_View::Pull_From_Coat(Sprite* target, float scale)
{
    // The slot vanishes as the hand takes up the same picture, so the piece is not seen twice.
    Char_Skeleton->setSlotAlpha(target->name(), 0);
    Click_Common_Action(target, {.Picture = target->pictureName(), .Scale = scale, .Carry = {0, 20}});
}

// The slot shows again as what was pulled from it arrives home.
void Sheep_Cleanup_View::Put_Back_On_Coat(const Sprite* target)
{
    // The target is captured by value, since Picked_Leaf or Picked_Cotton may point to another
    // piece by the time this runs.
    Char_Skeleton->run(
        after(Setup.Return_Time, call([this, target] { Char_Skeleton->setSlotAlpha(target->name(), 1); })));
}

void Sheep_Cleanup_View::On_Drag()
{
    switch (Tool_Index) {
    case Vacuum:
        return Vaccume_Action();
    case Sponge:
        return SpongeRub_Action();
    case Shower:
        return Shower_Action();
    case Towel:
        return Towel_Action();
    }
}

void Sheep_Cleanup_View::On_Release()
{
    switch (Tool_Index) {
    case Coat_Leaves:
        return Body_Leaves_Action();
    case Cotton:
        return Cotton_Put_Action();
    default:
        return Miss(0.5f);
    }
}

void Sheep_Cleanup_View::Tool_End()
{
    Shower_Emitter->stop();
    Dryer_Emitter->stop();
    // Meant for a piece that missed the bucket; a good drop goes through Close_Drag in
    // Land_In_Bucket.
    if (Tool_Index == Coat_Leaves)
        Put_Back_On_Coat(Picked_Leaf);
    else if (Tool_Index == Cotton)
        Put_Back_On_Coat(Picked_Cotton);
    Editing::Tool_End();
}

} // namespace plimbury
