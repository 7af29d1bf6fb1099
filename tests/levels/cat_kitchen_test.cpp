/*
 * Plays level 9, where the kitchen is a hub with three hot spots that lead into rooms and back.
 * Visit taps one hot spot and solves its rooms until the kitchen returns; the kitchen tests
 * combine such visits in various orders, with and without advertisements, and look at the clean
 * pictures, the cat and the closing event. The remaining tests go straight to a step inside a room
 * and check its drops, hints and timing. The trace keeps each scene, step, sound and event with
 * its time, and Forget_Trace starts it anew.
 */
#include "levels/cat_kitchen/ZoomChimni1_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomChimni3_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomCupbord_View.h"
#include "levels/cat_kitchen/ZoomTable_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomWashing_View.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// These names serve both as goals for the player and as texts expected in the trace. Being
// std::string, Hub can be joined with "_End" to name the closing event.
const std::string Hub = "CatKitchen_Cleanup_View", Table = "ZoomTable_Cleanup_View", Sink = "ZoomWashing_View",
                  Cupboard = "ZoomCupbord_View";

// The button that opens a place, and the picture that can be found only once the place is clean.
struct Hot_Spot {
    const char *Button, *Clean_Place;
};

// Tests pick these by index, so the order matters: 0 is the table and 2 the stove.
constexpr Hot_Spot Hot_Spots[] = {{"CKCV_Btn1.png", "CKCV_Dining_Table1.png"},
                                  {"CKCV_Btn2.png", "CKCV_Cupbord2.png"},
                                  {"CKCV_Btn3.png", "CKCV_Kitchen_Desk_2.png"}};

// Taps a hot spot and plays its rooms, up to the frame in which the kitchen is back.
bool Visit(Test_Player& player, const Hot_Spot& spot)
{
    // A tap is lost while the view takes no touches, so wait for it first.
    player.Wait_Until([&] { return player.View()->Takes_Touches(); });
    player.Tap(player.Find(spot.Button));
    // The kitchen must have gone before Solve gets it as its goal, or the kitchen still on screen
    // could pass for the one to come back to.
    return player.Wait_Until([&] { return player.Screen_Name() != Hub; }, 2) && Solve(player, {Hub});
}

TEST(Cat_Kitchen, The_Third_Hot_Spot_Ends_The_Level_In_Any_Order_With_Or_Without_Fades)
{
    // It starts sorted, so next_permutation runs through all six orders before it reports false.
    std::array order{0, 1, 2};
    bool showsAds = false;
    do {
        // Flips each round: the first, third and fifth order run with advertisements, the others
        // without.
        showsAds = !showsAds;
        SCOPED_TRACE(PrintToString(std::pair(order, showsAds)));
        Test_Player player({.Level = 9, .Host = {.online = showsAds}});
        double cameBack = 0;
        for (const int index : order) {
            const Hot_Spot& spot = Hot_Spots[index];
            ASSERT_TRUE(Visit(player, spot));
            // Overwritten at each visit, so after the loop it holds the return from the last
            // place, from which the end of the level is timed.
            cameBack = player.Seconds();
            EXPECT_EQ(player.Find(spot.Clean_Place) == nullptr, showsAds) << "only a fade hides the clean-up";
            player.Wait(0.75f);
            EXPECT_TRUE(player.Find(spot.Clean_Place));
            EXPECT_EQ(player.Animal("Cat")->clipName(), "Jump");
        }
        player.Wait(3);
        // The closing event comes a second later with advertisements, 2.7 instead of 1.7 seconds
        // after the return. The 3.75 seconds waited since then cover both.
        EXPECT_NEAR(player.Time_Of("event", Hub + "_End") - cameBack, showsAds ? 2.7 : 1.7, 0.06);
    } while (std::ranges::next_permutation(order).found);
}

TEST(Cat_Kitchen, A_Hasty_Second_Tap_Opens_No_Second_Room)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Hub, 0));
    player.Tap(player.Find("CKCV_Btn1.png"));
    player.Tap(player.Find("CKCV_Btn2.png"));
    player.Wait(3);
    // The kitchen and the table are the only scenes, so the second tap was dropped and not kept
    // for later.
    EXPECT_THAT(player.Texts("scene"), ElementsAre(Hub, Table));

    ASSERT_TRUE(Solve(player, {Hub}));
    EXPECT_TRUE(player.Find_Untouched("CKCV_Btn2.png"));
}

// After an interstitial the room covers the kitchen at once, and the table turns clean only once it is back.
TEST(Cat_Kitchen, No_Room_Opens_Before_The_Last_Place_Has_Turned_Clean)
{
    Test_Player player({.Level = 9, .Host = {.online = true}});
    ASSERT_TRUE(Visit(player, Hot_Spots[0]));
    ASSERT_FALSE(player.Find(Hot_Spots[0].Clean_Place));
    player.Forget_Trace();
    player.Tap(player.Find("CKCV_Btn2.png"));
    // 0.5 seconds are too short for the table to turn clean, and the tap must neither open a room
    // nor use up the button. With the 0.3 below, the change is over and the same tap works.
    player.Wait(0.5f);
    EXPECT_EQ(player.Count("scene"), 0u);
    EXPECT_TRUE(player.Find_Untouched("CKCV_Btn2.png"));

    player.Wait(0.3f);
    ASSERT_TRUE(player.Find(Hot_Spots[0].Clean_Place));
    player.Tap(player.Find("CKCV_Btn2.png"));
    player.Wait(0.3f);
    EXPECT_THAT(player.Texts("scene"), ElementsAre(Sink));
}

TEST(Cat_Kitchen, Left_From_Inside_A_Room_It_Plays_Again_From_The_Start)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Sink, ZoomWashing_View::Rinse_Bowl));
    player.Back();
    player.Wait(1);
    player.Tap(player.Find("BT_YES.png"));
    ASSERT_TRUE(player.Wait_Until([&] { return player.Screen_Name() == "LevelScreen"; }));

    ASSERT_TRUE(Solve(player));
    // The sink opens once in the abandoned try and once in the full one, while the closing event
    // belongs to the full one alone.
    EXPECT_EQ(player.Count("scene", Sink), 2u);
    EXPECT_EQ(player.Count("event", Hub + "_End"), 1u);
}

TEST(Cat_Kitchen, A_Room_May_End_Behind_Its_Exit_Popup)
{
    for (const Goal& ending :
         {Goal{Table, ZoomTable_Cleanup_View::End}, Goal{Sink, ZoomWashing_View::End},
          Goal{Cupboard, ZoomCupbord_View::End}, Goal{"ZoomChimni1_Cleanup_View", ZoomChimni1_Cleanup_View::End},
          Goal{"ZoomChimni3_Cleanup_View", ZoomChimni3_Cleanup_View::End}}) {
        SCOPED_TRACE(ending.View);
        Test_Player player({.Level = 9});
        // Stops in the room's last step, so that the exit popup opens while the room is about to
        // close by itself.
        ASSERT_TRUE(Solve(player, ending));
        player.Back();
        ASSERT_TRUE(player.Hud()->Is_Exit_Open());
        player.Wait(4.5f);
        EXPECT_NE(player.Screen_Name(), ending.View);
        const bool isLevelOver = player.Count("event", Hub + "_End") == 1;
        // The popup must not leave the kitchen deaf: either the level has ended or the view takes
        // touches again, and the rest can be solved.
        EXPECT_TRUE(isLevelOver || player.View()->Takes_Touches());
        EXPECT_TRUE(Solve(player));
    }
}

TEST(Cat_Kitchen, The_Cat_Idles_Again_After_Every_Place_But_The_Stove)
{
    Test_Player player({.Level = 9});
    const auto idles = [&] {
        // Lets the jump run out first; otherwise "Jump" itself would pass for a clip other than
        // "Normal".
        player.Wait(4);
        return player.Wait_Until([&] { return player.Animal("Cat")->clipName() != "Normal"; }, 40);
    };
    ASSERT_TRUE(Visit(player, Hot_Spots[2]));
    // Here the full 40 seconds go by with nothing but "Normal".
    EXPECT_FALSE(idles());
    ASSERT_TRUE(Visit(player, Hot_Spots[0]));
    EXPECT_TRUE(idles());
    EXPECT_NE(player.Animal("Cat")->clipName(), "Jump");
}

TEST(Cat_Kitchen, The_Cat_Knows_Every_Clip_That_Chance_May_Ask_For)
{
    Test_Player player({.Level = 9});
    Skeleton cat("Cat");
    // A clip picked by chance may not come up while a test plays, so each name is tried on the
    // skeleton directly.
    for (const char* clip : {"Normal", "Eyes_Moving", "Angry", "Jump"})
        EXPECT_GT(cat.play(clip), 0) << clip;
}

TEST(Kitchen_Table, The_Parked_Tray_Does_Not_Peep_Into_A_Wide_Screen)
{
    Test_Player player({.Level = 9});
    player.Wait(1.2f);
    player.Tap(player.Find("CKCV_Btn1.png"));
    ASSERT_TRUE(player.Wait_Until([&] { return player.Screen_Name() == Table; }));
    // The same node is watched through the whole room, so the tray has to be hidden and shown, not
    // removed and made again.
    const Node* tray = player.Find("ZTCV_Trey_1.png");
    EXPECT_FALSE(tray->isVisible());
    player.Wait(2);
    EXPECT_TRUE(tray->isVisible());
    ASSERT_TRUE(player.Reach_Step(Table, ZoomTable_Cleanup_View::Wiping));
    EXPECT_FALSE(tray->isVisible());
}

TEST(Kitchen_Table, Plates_Stack_In_The_Order_That_They_Arrive)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Table, ZoomTable_Cleanup_View::Clearing));
    player.Carry(player.Find("ZTCV_Table_Object_6.png"), {200, 500});
    EXPECT_FALSE(player.Find_Shown("ZTCV_Trey_Object_*")) << "a miss frees the place";
    // Gives the plate time to fly home before it is picked up again.
    player.Wait(0.6f);

    // The drop order differs from the numbering, so a stack sorted by number would not match. Each
    // picture name ends in its plate's number, which shows who arrived when.
    for (const int plate : {8, 5, 7, 6})
        player.Carry(player.Find(Numbered("ZTCV_Table_Object_", plate)), {896, 310});
    const auto stack = player.All("ZTCV_Trey_Object_?.png");
    std::vector<std::string> pictures;
    for (const Node* plate : stack)
        pictures.push_back(static_cast<const Sprite*>(plate)->pictureName());
    EXPECT_THAT(pictures, ElementsAre(EndsWith("8.png"), EndsWith("5.png"), EndsWith("7.png"), EndsWith("6.png")));
}

TEST(Kitchen_Table, Everything_Can_Be_Dropped_Where_The_Hint_Points)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Table, ZoomTable_Cleanup_View::Clearing));
    // All objects go to one and the same point, the hint's, although each has a place of its own
    // on the tray.
    for (const Node* object : player.All("ZTCV_Table_Object_?.png"))
        player.Carry(object, {957, 388});
    EXPECT_TRUE(player.View()->Is_Step_Over());
}

TEST(Kitchen_Sink, A_Dish_Let_Go_At_Its_Last_Spot_Is_Finished_By_The_Next_Move)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Sink, ZoomWashing_View::Scrub_Cup));
    player.Forget_Trace();
    const Node *dirt = player.Find("ZWV_Cup_Dirt.png"), *sponge = player.Find("ZWV_Sponge_1.png");
    // Each scrub takes 15 from the opacity, so this stops after seven, at 150.
    ASSERT_TRUE(player.Follow([&] { Take_A_Turn(player); }, [&] { return dirt->opacity() == 255 - 7 * 15; }, 20));
    player.Lift_All();
    player.Wait(1);
    EXPECT_FALSE(player.View()->Is_Step_Over());

    player.Carry(sponge, {1000, 200});
    EXPECT_TRUE(player.View()->Is_Step_Over());
    // The finishing move clears the 150 that were left in one go.
    EXPECT_EQ(dirt->opacity(), 0);
    EXPECT_EQ(player.Count("sound", "PanelIn"), 1u);
}

TEST(Kitchen_Sink, A_Hint_That_Starts_After_An_Eager_Pick_Outlasts_The_Scrubbing)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Sink, ZoomWashing_View::Scrub_Cup, 2.13f));
    player.Down({1018, 102});
    player.Wait(0.2f);
    player.Move({480, 170});
    player.Wait(0.3f);
    EXPECT_GT(player.Bar_Percent(), 0);
    EXPECT_TRUE(player.Sees_Hand());
}

TEST(Kitchen_Sink, The_Rinse_Runs_By_Itself_And_Brings_The_Next_Dish)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Sink, ZoomWashing_View::Rinse_Bowl));
    EXPECT_TRUE(player.Find("ZWV_Tap_ON.png") && player.Find_Shown("ZWV_Tap_Water.png"));
    player.Wait(5); // the tap has closed and the paw is still
    // The sponge stays out of reach until the rinse is over, however still the scene looks.
    EXPECT_FALSE(player.Pick(player.Find("ZWV_Sponge_1.png")));

    player.Wait(4);
    // The whole rinse, from the first sound of water to the next step, takes 8.7 seconds; the 9
    // waited so far just cover it.
    EXPECT_NEAR(player.Time_Of("step", "2") - player.Time_Of("sound", "ZCCV1_Tap_Water"), 8.7, 0.04);
    EXPECT_TRUE(player.Find_Shown("ZWV_Cup.png") && !player.Find_Shown("ZWV_Bowl.png"));
    EXPECT_FALSE(player.Find_Shown("ZWV_Tap_Water*"));
    EXPECT_LT((player.Find("ZWV_Cat_Hand.png")->position() - Vec2{563, 14}).length(), 0.01f);
}

TEST(Kitchen_Cupboard, Only_The_Top_Of_A_Stack_Is_Taken_And_Only_Its_Own_Place_Takes_It)
{
    Test_Player player({.Level = 9});
    ASSERT_TRUE(player.Reach_Step(Cupboard, ZoomCupbord_View::Putting_Away));
    const Node *top = player.Find("ZTCV_Trey_Bowl_2.png"), *under = player.Find("ZTCV_Trey_Bowl_1.png");
    constexpr Vec2 onLowerBowl{870, 139};
    player.Down(onLowerBowl);
    EXPECT_FALSE(player.View()->Is_Holding());
    // The finger went down without taking anything, so it must be lifted before the next carry.
    player.Up();

    player.Carry(top, {560, 370});
    player.Wait(0.6f);
    EXPECT_TRUE(top->isVisible() && player.Sees_Hand());
    EXPECT_FALSE(player.Find_Shown("ZCV_Bowel_Shadow.png"));

    player.Carry(top, {698, 370});
    // Is_Solid passes over the faint pictures of the same name; white means that the bowl put away
    // has its full colours.
    EXPECT_EQ(player.Find("ZCV_Cupbord_Bowel_2.png", Is_Solid)->colour(), white);
    // With the top bowl gone, the press that failed before now takes the lower one.
    player.Down(onLowerBowl);
    EXPECT_FALSE(under->isVisible()) << "it is in hand";
}

} // namespace
} // namespace plimbury::drive
