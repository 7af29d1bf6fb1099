/*
 * Plays the crocodile level by scripted touches and checks what the player would see and hear, in
 * the pond and in the close-up of the mouth. The fixture holds one simulated player on level 10,
 * and a test first fast-forwards it to a step of either view. From there it picks, moves and drops
 * things itself and reads the results back from scene nodes, skeleton slots and recorded sounds.
 * Times and places are exact game values, so a change of animation length or layout in the level
 * shows up here. The close-up test builds its own players, because it needs a different host in
 * each round.
 */
#include "levels/crocodile/Crocodile_View_1.h"
#include "levels/crocodile/Crocodile_View_2.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using Pond = Crocodile_View_1;
using Mouth = Crocodile_View_2;

const std::string Pond_View = "Crocodile_View_1", Mouth_View = "Crocodile_View_2";

struct Crocodile : Test {
    // The type of the step chooses the overload and with it the view, so a test names only the
    // step.
    bool Reach(Pond::Steps step) { return player.Reach_Step(Pond_View, step); }
    bool Reach(Mouth::Steps step) { return player.Reach_Step(Mouth_View, step, 3.3f); }
    bool Is_Shown(const std::string& picture) const { return player.Find_Shown(picture) != nullptr; }
    bool Wait_For(const std::string& view)
    {
        // A matching name is not enough: the new view can already be the current one while the
        // transition to it still runs.
        return player.Wait_Until([&] { return player.Screen_Name() == view && !director().isInTransition(); });
    }
    // One jump of the finger, which puts the tool's working end on a node.
    void Jump_To(const std::string& picture, Vec2 reach) { player.Move(Position_Of(player.Find(picture)) - reach); }

    Test_Player player{{.Level = 10}};
};

TEST_F(Crocodile, A_Tool_Cannot_Be_Picked_Again_Once_Its_Step_Is_Over)
{
    // The step number is read before the step is finished, as the loop lasts just as long as the
    // view still reports that old number. It has no wait of its own and relies on the attempts to
    // pick for time to pass. A failed assertion leaves only this lambda, so the tools after it are
    // still checked.
    const auto check = [&](const char* icon) {
        SCOPED_TRACE(icon);
        const int step = player.View()->Step();
        ASSERT_TRUE(player.Finish_This_Step());
        while (player.View()->Step() == step)
            ASSERT_FALSE(player.Pick(player.Find(icon)));
    };
    ASSERT_TRUE(Reach(Pond::Blower));
    check("COCOD_Blower.png");
    ASSERT_TRUE(Reach(Pond::Sponge));
    check("COCOD_Sponge.png");
    ASSERT_TRUE(Reach(Pond::Towel));
    check("COCOD_Towel_Thumb.png");
    ASSERT_TRUE(Reach(Mouth::Paste));
    check("COCOCD_TeethPaste_Thumb.png");
}

TEST_F(Crocodile, Creepers_Come_Out_In_Pairs_From_The_Top_And_Stay_In_The_Tong)
{
    ASSERT_TRUE(Reach(Pond::Tong));
    ASSERT_TRUE(player.Pick(player.Find("COCOD_Tong.png")));
    Jump_To("COCOD_Creeper_1.png", Pond::Tong_Reach);
    // The tong touched creeper 1, yet 5 and 6 are gone while 1 and 3 stay: the pair that comes out
    // does not depend on the creeper touched. The tong's pictures count down in step, 3 for this
    // pair and 2 after the touch on creeper 2 below.
    EXPECT_FALSE(Is_Shown("COCOD_Creeper_[56].png"));
    EXPECT_TRUE(Is_Shown("COCOD_Creeper_1.png") && Is_Shown("COCOD_Creeper_3.png"));

    // Letting go away from the bin must not lose the catch, so the tong still shows it a second
    // later.
    player.Up();
    player.Wait(1);
    EXPECT_TRUE(Is_Shown("COCOD_TongCreepr_3.png"));

    // Taking the reach off the target gives the place of the finger that brings the working end,
    // not the finger, to (245, 230).
    player.Drag({700, 550}, Vec2{245, 230} - Pond::Tong_Reach, 0.3f);
    player.Wait(0.3f);
    EXPECT_TRUE(Is_Shown("COCOD_DusbinCreepr_3.png"));
    EXPECT_EQ(player.Count("sound", "COCOD_Drop.mp3"), 1u);
    EXPECT_EQ(std::ranges::count(player.Stopped_Sounds, "COCOD_plucker.mp3"), 1);
    EXPECT_EQ(std::ranges::count(player.Stopped_Sounds, "COCOD_Drop.mp3"), 0) << "the tong's return cut it off";

    ASSERT_TRUE(player.Pick(player.Find("COCOD_Tong.png")));
    EXPECT_EQ(player.Find("Arrow_Indication.png")->position().x, 516) << "the arrow is over the next pair";
    Jump_To("COCOD_Creeper_2.png", Pond::Tong_Reach);
    EXPECT_TRUE(Is_Shown("COCOD_TongCreepr_2.png"));
}

TEST_F(Crocodile, The_Blower_Takes_One_Leaf_A_Move_And_Hums_At_Most_Every_Two_Seconds)
{
    ASSERT_TRUE(Reach(Pond::Blower));
    ASSERT_TRUE(player.Pick(player.Find("COCOD_Blower.png")));
    // The gust blows from the blower's lower left corner; here it covers the two leaves at the bottom.
    player.Move({1000, 600});
    // Measured once while the tool hangs at a known finger position; blowAt then takes it off
    // again to put the corner, rather than the finger, on a chosen point.
    const Vec2 toCorner = player.Tool()->box().corner() - Vec2{1000, 600};
    const auto leafAt = [&](Vec2 at) {
        // Several leaves match the pattern, so the exact starting place tells them apart. Both are
        // looked up before the first gust, while they still lie there.
        return player.Find("COCOD_Leaf_?.png", [&](const Node* leaf) { return leaf->position() == at; });
    };
    const Node *upper = leafAt({655, 154}), *lower = leafAt({659, 49});
    const auto blowAt = [&](Vec2 corner) { player.Move(corner - toCorner); };

    // The corner is 53 below the upper leaf and 52 above the lower one. The lower is nearer, so
    // only a choice by order, not by distance, takes the upper first.
    blowAt({657, 101});
    EXPECT_EQ(upper->tag(), Tag_Done) << "the leaf that comes first in the bank's order";
    EXPECT_EQ(lower->tag(), Tag_Untouched);
    // One unit is enough to make a new move, which takes the second leaf. It follows at once, so
    // the hum is still counted once.
    blowAt({657, 102});
    EXPECT_EQ(lower->tag(), Tag_Done);
    EXPECT_EQ(player.Count("sound", "COCOD_Vaccume_Sfx.mp3"), 1u);

    // Just over the two seconds, so the next leaf may hum again.
    player.Wait(2.1f);
    blowAt({303, 229});
    EXPECT_EQ(player.Count("sound", "COCOD_Vaccume_Sfx.mp3"), 2u);
}

TEST_F(Crocodile, It_Slides_Back_Unless_It_Is_Taken_Where_The_Hint_Points)
{
    ASSERT_TRUE(Reach(Pond::Ashore));
    const Skeleton* crocodile = player.Animal("Crocodile");
    ASSERT_TRUE(player.Pick(crocodile));
    // The settings button is hidden while the crocodile is held and returns once it is let go.
    EXPECT_FALSE(Is_Shown("BT_SETTING.png"));
    player.Slide_To({900, 400});
    player.Up();
    player.Wait(0.3f);
    EXPECT_EQ(crocodile->position(), Vec2(663, 117));
    EXPECT_EQ(crocodile->z(), 0);
    EXPECT_TRUE(Is_Shown("BT_SETTING.png"));

    // Let go near the hint, the crocodile does not stay under the finger but settles at (605, 21),
    // and its z of 1 instead of 0 tells this apart from a slide back.
    player.Carry(crocodile, {604, 177});
    player.Wait(0.3f);
    EXPECT_EQ(crocodile->position(), Vec2(605, 21));
    EXPECT_EQ(crocodile->z(), 1);
}

TEST_F(Crocodile, A_Missed_Leaf_Goes_Back_Onto_Its_Head)
{
    ASSERT_TRUE(Reach(Pond::Body_Leaves));
    const Skeleton* crocodile = player.Animal("Crocodile");
    // Another node with the same picture lies elsewhere in the view, so the parent picks out the
    // leaf on the animal.
    const Node* leaf = player.Find("COCOD_LeafDirt_4.png", [&](const Node* one) { return one->parent() == crocodile; });

    player.Carry(leaf, {900, 500});
    // The skeleton draws a leaf of its own in this slot. It must stay hidden while the loose leaf
    // is away, or two would be seen, and come back only when the miss has flown home.
    EXPECT_EQ(crocodile->slotAlpha("Head_Leaf"), 0);
    player.Wait(0.3f);
    EXPECT_EQ(crocodile->slotAlpha("Head_Leaf"), 1);

    player.Carry(leaf, {245, 170});
    player.Wait(1);
    EXPECT_EQ(crocodile->slotAlpha("Head_Leaf"), 0);
    // On a hit the carried leaf disappears and the other node with its picture shows at a fixed
    // place, so the slot stays empty for good.
    EXPECT_FALSE(leaf->isVisible());
    EXPECT_EQ(player.Find_Shown("COCOD_LeafDirt_4.png")->position(), Vec2(175, 150));
}

TEST_F(Crocodile, The_Shower_Trades_Foam_For_Drops_Before_It_Can_Be_Turned_Off)
{
    ASSERT_TRUE(Reach(Pond::Water_On));
    EXPECT_EQ(std::ranges::count_if(player.All("COCOD_Foam.png"), Is_Solid), 31);
    EXPECT_EQ(player.Animal("Crocodile")->slotAlpha("R_Leg-Dirt"), 0);

    // Water runs after each of these three taps. Only the fourth, below, shuts it, once 31 spots
    // of foam have given way to 13 drops.
    for (int tap = 0; tap < 3; ++tap) {
        player.Tap(player.Find("COCOD_Valve_?.png"));
        player.Wait(1.1f);
        EXPECT_TRUE(Is_Shown("COCOD_Water_?.png"));
    }
    // Any opacity above zero counts here, so foam that is still fading fails the test too.
    EXPECT_FALSE(player.Find("COCOD_Foam.png", [](const Node* spot) { return spot->opacity() > 0; }));
    EXPECT_EQ(std::ranges::count_if(player.All("COCOD_WaterDrop.png"), Is_Solid), 13);

    player.Tap(player.Find("COCOD_Valve_2.png"));
    EXPECT_FALSE(Is_Shown("COCOD_Water_?.png"));
}

TEST_F(Crocodile, A_Sponge_Whose_Touch_Never_Ends_Is_Not_Lost)
{
    ASSERT_TRUE(Reach(Pond::Sponge));
    ASSERT_TRUE(player.Pick(player.Find("COCOD_Sponge.png")));
    player.Tap(player.Find("BT_SETTING.png")); // the same finger, down again, which the button keeps
    // Without a sponge still in hand the last line would prove nothing about a lost touch.
    ASSERT_TRUE(player.View()->Is_Holding());

    EXPECT_TRUE(Reach(Pond::Water_On));
}

TEST_F(Crocodile, Each_Jaw_Takes_Seventeen_Strokes_And_The_Lower_Goes_First)
{
    ASSERT_TRUE(Reach(Mouth::Brush));
    ASSERT_TRUE(player.Pick(player.Find("COCOCD_Brush_Use.png")));
    // Swings the brush 40 units to and fro at a height between the jaws, a quarter of a second per
    // stroke. Both batches start at 560, since the count begins again at an even stroke.
    const auto brushBetweenTheJaws = [&](int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke) {
            player.Move(Vec2{stroke % 2 == 0 ? 560.0f : 600.0f, 335} - Mouth::Brush_Reach);
            player.Wait(0.25f);
        }
    };
    brushBetweenTheJaws(17);
    EXPECT_EQ(player.Find("COCOCD_Yellow_Teeth_Bottom.png")->opacity(), 0);
    EXPECT_EQ(player.Find("COCOCD_Yellow_Broken_1.png")->opacity(), 0);
    // The upper jaw must be untouched at this point, although the brush passed just as close to
    // it.
    EXPECT_EQ(player.Find("COCOCD_Yellow_Teeth_Up.png")->opacity(), 255);

    brushBetweenTheJaws(17);
    EXPECT_EQ(player.Find("COCOCD_Yellow_Teeth_Up.png")->opacity(), 0);
    // Clean teeth alone do not end the step; the brush has to leave the mouth as well.
    EXPECT_FALSE(player.View()->Is_Step_Over());
    player.Move({100, 600});
    EXPECT_TRUE(player.View()->Is_Step_Over());
}

TEST_F(Crocodile, A_New_Tooth_Fits_Only_Its_Own_Gap)
{
    ASSERT_TRUE(Reach(Mouth::New_Teeth));
    ASSERT_TRUE(player.Pick(player.Find("COCOCD_Tong_Thumb.png")));
    player.Move(Vec2{172, 50} - Mouth::Tong_Reach);
    ASSERT_FALSE(Is_Shown("COCOCD_Plate_New_Teeth2.png"));

    // The tooth of gap 1 is not shown yet, but its node already has a position and so marks the
    // gap. The tong holds tooth 2, so nothing may appear there and the tong must stay loaded after
    // the finger lifts.
    Jump_To("COCOCD_New_Teeth_1.png", Mouth::Tong_Reach);
    player.Up();
    player.Wait(1);
    EXPECT_FALSE(Is_Shown("COCOCD_New_Teeth_?.png"));
    EXPECT_EQ(player.Tool()->pictureName(), "COCOCD_Use_Tonge_3.png");

    player.Drag({1000, 600}, Vec2{710, 420} - Mouth::Tong_Reach, 0.3f);
    EXPECT_TRUE(Is_Shown("COCOCD_New_Teeth_2.png"));
}

TEST(Crocodile_Close_Up, The_Pond_Finishes_Its_Zoom_After_The_Pop)
{
    // The fade lets one second of the way back pass before the pond stands still; after an interstitial there is none.
    for (const auto& [isOnline, wayBack] : {std::pair{false, 2.8}, {true, 3.8}}) {
        SCOPED_TRACE(isOnline);
        Test_Player player({.Level = 10, .Host = {.online = isOnline}});
        ASSERT_TRUE(player.Reach_Step(Mouth_View, Mouth::End, 2.3f));
        ASSERT_EQ(player.Screen_Name(), Pond_View);
        EXPECT_GT(player.View()->scale().x, 1.5f);

        ASSERT_TRUE(Solve(player));
        // From the scene change to the next step this expects 2.8 + 1.1 = 3.9 seconds offline and
        // 4.9 online. The scale above 1.5 on arrival shows that the zoom was still to be undone,
        // and the checks below that it ends exactly at rest.
        EXPECT_NEAR(player.Time_Of("step") - player.Time_Of("scene"), wayBack + 1.1, 0.1);
        EXPECT_EQ(player.View()->scale(), Vec2(1, 1));
        EXPECT_NEAR(player.View()->position().y, 0, 0.01);
    }
}

TEST_F(Crocodile, The_Close_Up_May_Begin_And_End_Under_An_Exit_Popup)
{
    ASSERT_TRUE(Reach(Pond::Magnifier));
    // The magnifier's turn sets off the change of view, and Back is pressed a second later, before
    // the close-up has arrived. The change must go through all the same.
    Take_A_Turn(player);
    player.Wait(1);
    player.Back();
    ASSERT_TRUE(Wait_For(Mouth_View));
    ASSERT_TRUE(player.Reach_Step(Mouth_View, Mouth::End, 0.5f));

    player.Back();
    // The popup has to be open before the pond returns, or the way back would not be tested under
    // it.
    ASSERT_TRUE(Game.PopupOpen);
    ASSERT_TRUE(Wait_For(Pond_View));
    EXPECT_TRUE(Solve(player));
}

TEST_F(Crocodile, The_Level_Starts_Afresh_After_Leaving_From_The_Close_Up)
{
    ASSERT_TRUE(Reach(Mouth::Brush));
    player.Back();
    player.Wait(1.5f);
    player.Tap(player.Find("BT_YES.png"));
    ASSERT_TRUE(Wait_For("LevelScreen"));

    // The same player enters the level again, so anything kept from the round that was left in the
    // close-up would get in the way here.
    ASSERT_TRUE(Reach(Pond::Algae));
    EXPECT_TRUE(Solve(player));
}

} // namespace
} // namespace plimbury::drive
