/*
 * Plays the pig level on a simulated player, from the jumps in the mud to the end of the feeding.
 * Reach brings the level to a step, then the test taps, drags or works a tool and reads the result
 * from the pig's slots and clip, the pictures and the trace. The player runs the game's clock, so
 * the timing checks measure game seconds.
 */
#include "levels/common/Tools.h"
#include "levels/pig/Pig_Cleanup_View.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using enum Pig_Cleanup_View::Steps;

constexpr Vec2 In_Mud{721, 172}, On_Straw{277, 159};

struct Pigsty : Test {
    bool Reach(int step) { return player.Reach_Step("Pig_Cleanup_View", step); }
    // Moves a held tool's working end about on one spot, once a frame.
    void Work(const Grip& tool, Vec2 spot, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            player.Move(spot - tool.Probe + Vec2{frame % 2, 0});
    }

    // The player has to stay declared before the pig, which is looked up in it during
    // construction.
    Test_Player player{{.Level = 3}};
    const Skeleton* pig = player.Animal("Pig");
};

TEST_F(Pigsty, Two_Jumps_Dirty_The_Body_And_Then_The_Face_However_Often_It_Is_Tapped)
{
    ASSERT_TRUE(Reach(Mud_Jumps));
    EXPECT_EQ(pig->slotAlpha("Body_Dirt"), 0);

    const double start = player.Seconds();
    // Taps go on without a pause, yet after 4 s just one jump has counted: the body is dirty, the
    // face is not.
    while (player.Seconds() < start + 4)
        player.Tap(pig);
    EXPECT_EQ(pig->slotAlpha("Body_Dirt"), 1);
    EXPECT_EQ(pig->slotAlpha("Face_Dirt"), 0);
    EXPECT_EQ(pig->clipName(), "Normal");

    // The 20 s limit ends the loop if the step never changes; the checks below then fail instead
    // of the test hanging.
    while (player.View()->Step() == Mud_Jumps && player.Seconds() < start + 20)
        player.Tap(pig);
    EXPECT_EQ(pig->slotAlpha("Face_Dirt"), 1);
    EXPECT_THAT(player.All("PCV_Splash.png"), SizeIs(18));
    // Taps during a jump neither restart nor shorten it, so two jumps last 4.1 + 5.1 = 9.2 s.
    EXPECT_NEAR(player.Time_Of("step", "1") - start, 4.1 + 5.1, 0.1);
}

TEST_F(Pigsty, A_Pig_Dropped_Elsewhere_Goes_Back_To_The_Mud)
{
    ASSERT_TRUE(Reach(Lift_Out));
    player.Carry(pig, {900, 300});
    EXPECT_FALSE(player.Pick(pig)) << "it is on its way";

    player.Wait(0.55f);
    EXPECT_EQ(pig->position(), In_Mud);
    EXPECT_EQ(pig->clipName(), "Jump_3");
    // A lower z draws the pig behind the front mud, so it stands in the puddle again and not on
    // top of it.
    EXPECT_LT(pig->z(), player.Find("PCV_Mud_Front.png")->z());
    EXPECT_TRUE(player.Pick(pig));
}

TEST_F(Pigsty, A_Pig_On_The_Straw_Cannot_Be_Grabbed_Again)
{
    ASSERT_TRUE(Reach(Lift_Out));
    ASSERT_TRUE(player.Finish_This_Step());
    player.Drag(On_Straw + Vec2{0, 100}, {900, 300}, 2);
    player.Wait(1);
    EXPECT_EQ(pig->position(), On_Straw);
    EXPECT_EQ(pig->clipName(), "Irrited");
    EXPECT_EQ(player.View()->Step(), Vacuum);
}

TEST_F(Pigsty, Vacuum_And_Cutter_Work_Near_The_Middle_Ten_Times_A_Second)
{
    ASSERT_TRUE(Reach(Vacuum));
    const Node *mud = player.Find("PCV_Mud.png"), *grass = player.Find("PCV_Grass.png");
    ASSERT_TRUE(player.Pick(player.Find("PCV_Vaccum_Thumb.png")));
    // Too far from the middle: half a minute's worth of frames would do no more than these 30,
    // which leave the mud at its full scale.
    Work(Vacuum_Grip, {650, 196}, 30);
    EXPECT_EQ(mud->scale().x, Item_Scale);
    Work(Vacuum_Grip, {750, 210}, 57);
    EXPECT_NEAR(mud->scale().x, 0.1, 0.001);
    Work(Vacuum_Grip, {750, 210}, 6);
    EXPECT_EQ(player.Find("PCV_Mud_Front.png")->scale().x, 0);
    // The step is over while the vacuum is still in hand; lifting the finger comes after.
    EXPECT_TRUE(player.View()->Is_Step_Over());
    player.Up();

    ASSERT_TRUE(Reach(Cutter));
    ASSERT_TRUE(player.Pick(player.Find(Cutter_Grip.Picture)));
    Work(Cutter_Grip, {752, 250}, 30);
    EXPECT_EQ(grass->opacity(), 255);
    Work(Cutter_Grip, {752, 170}, 57);
    // 57 frames make ten strokes of 15 each, so the opacity falls from 255 to 105.
    EXPECT_EQ(grass->opacity(), 255 - 10 * 15);
}

TEST_F(Pigsty, The_Front_Fruit_Is_Picked_And_Nothing_While_The_Pig_Chews)
{
    ASSERT_TRUE(Reach(Feeding));
    const Node *banana = player.Find("PCV_Fruit_2.png"), *orange = player.Find("PCV_Fruit_4.png");
    // The orange's middle must lie inside the banana's box, or pressing there would not show which
    // of the two wins.
    ASSERT_TRUE(Box_Of(banana).contains(Position_Of(orange)));
    player.Carry(orange, {800, 500});
    EXPECT_EQ(player.Tool()->pictureName(), "PCV_Fruit_4.png");
    player.Wait(0.6f);
    EXPECT_TRUE(orange->isVisible());

    player.Carry(orange, {560, 250});
    player.Wait(1.9f);
    EXPECT_EQ(pig->clipName(), "Eating");
    // The chewing ends between 1.9 s and 2.2 s after the drop. Until then the next fruit is
    // refused.
    EXPECT_FALSE(player.Pick(banana));
    player.Wait(0.3f);
    EXPECT_FALSE(orange->isVisible());
    EXPECT_TRUE(player.Pick(banana));
}

TEST_F(Pigsty, A_Clean_And_Fed_Pig_Ends_The_Level)
{
    ASSERT_TRUE(Solve(player));
    for (const std::string_view slot : Pig_Dirt)
        EXPECT_EQ(pig->slotAlpha(slot), 0) << slot;
    // With Is_Solid as a filter, Find gives null when no foam or drop is left showing.
    EXPECT_FALSE(player.Find("PCV_Soap_Foam.png", Is_Solid) || player.Find("PCV_Water_Drop.png", Is_Solid));
    EXPECT_EQ(player.Count("sound", "PCV_Eating_1_SFX"), 5u);
    EXPECT_EQ(player.Count("sound", "Zorq_Happy_SFX_"), 4u);
    EXPECT_NEAR(player.Time_Of("event", "Pig_Cleanup_View_End") - player.Time_Of("step", "9"), 9.1, 0.05);
}

} // namespace
} // namespace plimbury::drive
