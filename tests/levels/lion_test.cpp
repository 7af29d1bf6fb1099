/*
 * Plays the lion level on a simulated player and checks what the child would see, hear and be
 * allowed to pick up. Each test starts a fresh player on level 8. Most call Reach to play on to a
 * named step of the cave or of the close-up, then act by hand and compare pictures, lion slots and
 * the player's trace. Steps are reached in playing order, so a test that calls Reach twice goes on
 * from where it stood.
 */
#include "levels/lion/LionCleanup_View.h"
#include "levels/lion/Lion_Coat.h"
#include "levels/lion/ZoomLionCleanup_View.h"
#include "support/Playing.h"

#include <set>

namespace plimbury::drive {
namespace {

using Cave = LionCleanup_View;
using Close_Up = ZoomLionCleanup_View;

// The two Reach overloads pick the view's name from the enum type, so a step of the cave cannot be
// looked for in the close-up by mistake.
struct Lion_Level : Test {
    bool Reach(Cave::Steps step) { return player.Reach_Step("LionCleanup_View", step); }
    bool Reach(Close_Up::Steps step) { return player.Reach_Step("ZoomLionCleanup_View", step); }

    // One flag per matching picture, in the order All returns them; tests that use ElementsAre
    // depend on that order.
    std::vector<bool> Shown(const std::string& pattern) const
    {
        std::vector<bool> shown;
        std::ranges::transform(player.All(pattern), std::back_inserter(shown), Is_Solid);
        return shown;
    }
    float Slot(std::string_view name) const { return player.Animal("Lion")->slotAlpha(name); }
    // Puts a tool's working end on a spot of the lion.
    void Aim(const Grip& tool, Vec2 spot) { player.Move(Vec2{560, 72} + spot * Item_Scale - tool.Probe); }

    Test_Player player{{.Level = 8}};
};

TEST_F(Lion_Level, The_Falling_Tree_Hurts_The_Lion_And_Blocks_His_Door)
{
    player.Wait(2.4f);
    // Adding the slots tests all three at once: 0 means none shows yet, 3 that each is at full
    // alpha.
    EXPECT_EQ(Slot("Wood_7") + Slot("Red_1") + Slot("Face_Dirt"), 0);
    EXPECT_FALSE(player.Pick(player.Find("LCV_Tree_Leaf_1.png")));

    player.Wait(0.7f);
    EXPECT_EQ(Slot("Wood_7") + Slot("Red_1") + Slot("Face_Dirt"), 3);
    EXPECT_EQ(player.Find("LCV_Fallen_Tree.png")->rotation(), 0);
    EXPECT_THAT(Position_Of(player.Find("LCV_Stone_2.png")), IsAt(Vec2{727, 372}));
    EXPECT_TRUE(player.Pick(player.Find("LCV_Tree_Leaf_1.png"))) << "the first trolley need not have arrived";
}

TEST_F(Lion_Level, His_Sadness_Gives_Way_To_Each_Of_His_Moods)
{
    player.Wait(2.6f);
    EXPECT_EQ(player.Animal("Lion")->clipName(), "Sad");

    // Sampling begins about 6 s into the level, once the sadness should be over. The set sorts its
    // names, hence the alphabetical list below, and a single later "Sad" would fail it.
    player.Wait(3.5f);
    std::set<std::string> moods;
    for (int second = 0; second < 90; ++second) {
        moods.emplace(player.Animal("Lion")->clipName());
        player.Wait(1);
    }
    EXPECT_THAT(moods, ElementsAre("Angry", "Eyes_Moving", "Happy"));
}

TEST_F(Lion_Level, A_Missed_Bough_Returns_And_A_Delivered_One_Shows_As_Its_Own_Load)
{
    ASSERT_TRUE(Reach(Cave::Leaves));
    const Node* bough = player.Find("LCV_Tree_Leaf_2.png");
    player.Carry(bough, {800, 500});
    player.Wait(0.6f);
    EXPECT_TRUE(bough->isVisible());
    // The returned bough must lie exactly where it started, since the second Carry picks it up
    // there.
    EXPECT_THAT(player.Tool()->position(), IsAt(Position_Of(bough)));

    player.Carry(bough, {225, 200});
    EXPECT_FALSE(bough->isVisible());
    EXPECT_TRUE(player.Find_Shown("LCV_Trolly_Leaf_2.png"));
    EXPECT_THAT(Shown("LCV_Trolly_Leaf_?.png"), Contains(true).Times(1));
}

TEST_F(Lion_Level, Two_Cuts_Make_Three_Logs_And_The_Saw_Is_Not_Picked_Again)
{
    ASSERT_TRUE(Reach(Cave::Sawing));
    const Node* saw = player.Find("LCV_Wood_Cutter_Thumb.png");
    player.Carry(saw, {750, 130});
    // Long enough for one cut only: the first log shows and the other two wait for the second cut.
    player.Wait(3.3f);
    EXPECT_THAT(Shown("LCV_Tree_Cut_?.png"), ElementsAre(true, false, false));

    ASSERT_TRUE(player.Finish_This_Step());
    EXPECT_THAT(Shown("LCV_Tree_Cut_?.png"), Each(true));
    EXPECT_FALSE(player.Find_Shown("LCV_Fallen_Tree*.png"));
    player.Wait(0.6f);
    // The saw has to be in sight here, or the refused pick below would prove nothing about the
    // finished step.
    ASSERT_TRUE(saw->isVisible());
    EXPECT_FALSE(player.Pick(saw));
}

TEST_F(Lion_Level, A_Web_Takes_Seventeen_Strokes_And_A_Third_Of_The_Bar)
{
    ASSERT_TRUE(Reach(Cave::Webs));
    const Node* web = player.Find("LCV_SpiderNet_2.png");
    ASSERT_TRUE(player.Pick(player.Find(Duster_Grip.Picture)));
    // Strokes 1 to 16 leave the web untouched and the 17th takes it. Strokes 18 to 20 go over the
    // empty spot and must not push the bar beyond one third.
    for (int stroke = 1; stroke <= 20; ++stroke) {
        // The odd and even strokes lie one unit apart, so that every Move really changes the
        // position.
        player.Move(Position_Of(web) - Duster_Grip.Probe + Vec2{stroke % 2, 0});
        player.Wait(0.12f);
        EXPECT_EQ(Is_Untouched(web), stroke < 17) << stroke;
    }
    EXPECT_NEAR(player.Bar_Percent(), 100.0 / 3, 0.01);
    EXPECT_TRUE(player.Sees_Hand()) << "it points at the next web";
}

TEST_F(Lion_Level, The_Bath_Takes_The_Mud_And_Leaves_The_Splinters)
{
    ASSERT_TRUE(Reach(Close_Up::Sponge));
    EXPECT_EQ(player.Count("sound", "ZLCV_Shampoo_Drop"), 5u);
    // Shampoo alone cleans nothing; the mud is still at full alpha when the sponge's turn comes.
    EXPECT_EQ(Slot("Body_Dirt"), 1);

    ASSERT_TRUE(Reach(Close_Up::Shower));
    EXPECT_THAT(Shown("ZLCV_Soap_Bubbles.png"), AllOf(SizeIs(25), Each(true)));
    EXPECT_FALSE(player.Find_Shown("ZLCV_Shampoo_Drop_Body.png"));

    ASSERT_TRUE(Reach(Close_Up::Plucking));
    EXPECT_THAT(Shown("ZLCV_Soap_Bubbles.png"), Each(false));
    EXPECT_THAT(Shown("ZLCV_WaterDrop.png"), AllOf(SizeIs(19), Each(false)));
    EXPECT_EQ(Slot("Body_Dirt"), 0);
    EXPECT_EQ(Slot("Wood_1"), 1);
}

TEST_F(Lion_Level, The_Plucker_Keeps_Its_One_Splinter_Until_The_Plate)
{
    ASSERT_TRUE(Reach(Close_Up::Plucking));
    ASSERT_TRUE(player.Pick(player.Find(Plucker_Grip.Picture)));
    // Spot 2 belongs to Wood_3 and is touched first. Passing over spot 0 with a full plucker must
    // leave Wood_1 in place.
    Aim(Plucker_Grip, Lion_Splinter_Spots[2]);
    Aim(Plucker_Grip, Lion_Splinter_Spots[0]);
    EXPECT_EQ(Slot("Wood_3"), 0);
    EXPECT_EQ(Slot("Wood_1"), 1);

    player.Up();
    player.Wait(1);
    EXPECT_TRUE(player.View()->Is_Holding());

    player.Drag({900, 500}, Vec2{168, 205} - Plucker_Grip.Probe, 0.3f);
    // The plate fills from its first place, whichever splinter is brought: the third one of the
    // lion lands as number one of seven.
    EXPECT_THAT(Shown("ZLCV_Wood.png"), ElementsAre(true, false, false, false, false, false, false));
    EXPECT_FALSE(player.View()->Is_Holding());
}

TEST_F(Lion_Level, A_Squeeze_Counts_Once_Whenever_The_Finger_Lifts)
{
    ASSERT_TRUE(Reach(Close_Up::Cream));
    for (int dabs = 1; const Vec2 sore : Lion_Cream_Spots) {
        ASSERT_TRUE(player.Pick(player.Find(Tube_Grip.Picture)));
        player.Forget_Trace();
        Aim(Tube_Grip, sore);
        // The finger lifts a little sooner each time: after 0.15 s on the first sore, 0.125 s on
        // the second, and so on. However short the squeeze, it must add exactly one dab and leave
        // the tube unsquashed.
        player.Wait(0.025f * static_cast<float>(7 - dabs));
        player.Up();
        EXPECT_THAT(Shown("ZLCV_Tube_Body.png"), Contains(true).Times(dabs++));
        EXPECT_EQ(player.Tool()->scale().y, Item_Scale);
        player.Wait(0.6f);
    }
    player.Wait(0.6f);
    EXPECT_EQ(player.View()->Step(), Close_Up::Clearing_Up);
    // Forget_Trace ran before the last squeeze, so this counts the sounds since then and not those
    // of the whole step.
    EXPECT_EQ(player.Count("sound", "ToolDone"), 1u);
}

TEST_F(Lion_Level, The_Clock_Heals_Him_And_He_Jumps_For_Joy)
{
    ASSERT_TRUE(Reach(Close_Up::Healing));
    EXPECT_EQ(Slot("Red_4"), 0);
    EXPECT_THAT(Shown("ZLCV_Tube_Body.png"), Each(true));

    ASSERT_TRUE(Reach(Close_Up::Jumping));
    EXPECT_THAT(Shown("ZLCV_Tube_Body.png"), Each(false));
    EXPECT_EQ(player.Animal("Lion")->clipName(), "Jump");
    EXPECT_NEAR(player.Time_Of("step", "8") - player.Time_Of("step", "7"), 7.91, 0.04);

    ASSERT_TRUE(Solve(player));
    EXPECT_NEAR(player.Time_Of("event", "LionCleanup_View_End") - player.Time_Of("step", "8"), 4 + 1 + 2, 0.04);
}

} // namespace
} // namespace plimbury::drive
