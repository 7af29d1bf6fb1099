/*
 * Follows the stove's hot spot through its four rooms: tidying the stove, pulling off the
 * chimney's cap, washing it and cleaning the hood. Sweep opens the first room as it is built, and
 * each test then plays on to the step it needs. Most checks sit close to a limit, such as a pull
 * just long enough or a tool whose working end is not where the finger is, so the coordinates and
 * the counts of moves cannot be changed freely.
 */
#include "levels/cat_kitchen/ZoomChimni1_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomChimni2_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomChimni3_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomStoveCleanup_View.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// Sink is the room where the cap is washed, not the dish-washing room that bears this name in the
// kitchen tests.
const std::string Stove = "ZoomStoveCleanup_View", Pull = "ZoomChimni1_Cleanup_View", Sink = "ZoomChimni2_Cleanup_View",
                  Hood = "ZoomChimni3_Cleanup_View";

// Goes straight to the stove's hot spot.
struct Sweep : Test_Player {
    // The player base is complete when the body runs, so it can already play. The wait comes first
    // because the kitchen does not take touches at once.
    Sweep() : Test_Player({.Level = 9})
    {
        Wait(1.2f);
        Tap(Find("CKCV_Btn3.png"));
    }

    // Moves on the spot, slowly enough for each move to count.
    void Rub_At(Vec2 point, int moves)
    {
        for (int move = 0; move < moves; ++move) {
            // Shifts by one unit on every other move, so that no move repeats the position before
            // it.
            Move(point + Vec2{move % 2, 0});
            Wait(0.25f);
        }
    }
};

TEST(Kitchen_Stove, A_Utensil_Must_Land_First_And_Only_Its_Own_Place_Takes_It)
{
    Sweep player;
    ASSERT_TRUE(player.Reach_Step(Stove, ZoomStoveCleanup_View::Tidying, 0));
    EXPECT_FALSE(player.Pick(player.Find_Shown("ZSCV_Kitchen_Obj_6.png"))) << "the jam is still falling";

    const auto ladles = player.All("ZSCV_Kitchen_Obj_3.png");
    // Both ladles have the same picture: the first lies on the stove, the second marks its place
    // on the wall and stays hidden until the first arrives.
    const Node *fallen = ladles.at(0), *hung = ladles.at(1);
    player.Carry(fallen, {731, 280});
    player.Wait(0.3f);
    EXPECT_TRUE(fallen->isVisible() && !hung->isVisible() && player.Sees_Hand());

    player.Carry(fallen, {268, 140}); // its tip just meets the place
    player.Wait(1.2f);
    EXPECT_TRUE(!fallen->isVisible() && hung->isVisible());
    EXPECT_EQ(hung->colour(), white);
    EXPECT_NEAR(hung->rotation(), -5, 0.5);
}

TEST(Chimney_Cap, Comes_Off_Only_With_A_Long_Slow_Pull_From_Its_Rim)
{
    struct Attempt {
        Vec2 From, Way;
        int Moves;
        bool Snaps;
    };
    Sweep player;
    ASSERT_TRUE(player.Reach_Step(Pull, ZoomChimni1_Cleanup_View::Pulling));
    const Node* cap = player.Find("ZCCV1_Cap_Back.png");
    // Each failing attempt breaks one condition: it starts too high, takes only 16 moves, goes
    // only 99 down, or goes up. The last one passes with 101 in 17 moves, and it has to be last
    // because the cap then stays off.
    for (const auto& [from, way, moves, snaps] :
         {Attempt{{568, 260}, {0, -150}, 30, false}, Attempt{{568, 200}, {0, -150}, 16, false},
          Attempt{{568, 200}, {0, -99}, 30, false}, Attempt{{568, 200}, {0, 150}, 30, false},
          Attempt{{568, 200}, {0, -101}, 17, true}}) {
        SCOPED_TRACE(PrintToString(std::tuple(from, way, moves)));
        player.Down(from);
        for (int move = 1; move <= moves; ++move)
            player.Move(from + way * static_cast<float>(move) / static_cast<float>(moves));
        player.Up();
        player.Wait(1.1f);
        EXPECT_EQ(!Is_Untouched(cap), snaps);
        // A failed pull must leave no stretch behind, or the next attempt would start from a
        // deformed cap.
        EXPECT_FLOAT_EQ(cap->scale().y, Item_Scale);
    }
    player.Wait(3);
    EXPECT_EQ(player.Screen_Name(), Sink);
}

TEST(Chimney_Cap, Pours_From_Its_Left_End_And_Comes_Back_Empty)
{
    Sweep player;
    ASSERT_TRUE(player.Reach_Step(Sink, ZoomChimni2_Cleanup_View::Emptying));
    const Node* cap = player.Find("ZCCV1_Cap_Back.png");
    player.Carry(cap, {100, 133});
    player.Wait(0.4f);
    EXPECT_TRUE(cap->isVisible() && Is_Untouched(cap));

    player.Drag({609, 100}, {350, 133}, 0.3f); // by its handle
    player.Wait(3.1f);
    // Right after pouring the cap cannot be taken, though its dirt is already gone.
    EXPECT_FALSE(player.Pick(cap));
    EXPECT_FALSE(player.Find_Shown("ZCCV1_Cap_Dirt2.png"));
    player.Wait(1.5f);
    ASSERT_TRUE(player.Pick(player.Find("ZWV_Sponge_1.png")));
    EXPECT_EQ(std::ranges::count_if(player.All("ZCCV1_Cap_Front.png"), &Node::isShown), 1) << "none on the sponge";
}

TEST(Chimney_Hood, A_Stain_Dries_In_Stages_Under_The_Nozzle)
{
    Sweep player;
    ASSERT_TRUE(player.Reach_Step(Hood, ZoomChimni3_Cleanup_View::Drying));
    const Vec2 stain{274, 295};
    ASSERT_TRUE(player.Pick(player.Find(Dryer_Grip.Picture)));
    // Here the finger is on the stain and the nozzle beside it, so nothing dries.
    player.Rub_At(stain, 3);
    EXPECT_EQ(player.Bar_Percent(), 0);

    // Adding up the moves, the stain keeps stage 1 for 6, turns to stage 2 at the 7th and to stage
    // 3 at the 12th, and is done by the 21st. One stain fills a quarter of the bar.
    for (const auto& [moves, stage] : {std::pair{6, 1}, {1, 2}, {4, 2}, {1, 3}, {9, 3}}) {
        player.Rub_At(stain - Dryer_Grip.Probe, moves);
        EXPECT_TRUE(player.Find_Shown(Numbered("ZCCV1_Dirt_1_", stage))) << stage;
    }
    EXPECT_NEAR(player.Bar_Percent(), 25, 0.01);
    EXPECT_EQ(player.Find("Hand_indication.png")->position(), Vec2(580, 357)) << "on to the next stain";
}

TEST(Chimney_Hood, The_Shampoo_Cannot_Be_Taken_Again_To_Stand_In_For_The_Towel)
{
    Sweep player;
    ASSERT_TRUE(player.Reach_Step(Hood, ZoomChimni3_Cleanup_View::Soaping));
    const Node* shampoo = player.Find("ZCCV1_Shampoo_1.png");
    player.Forget_Trace();
    ASSERT_TRUE(player.Finish_This_Step());
    for (int attempt = 0; attempt < 20; ++attempt)
        ASSERT_FALSE(player.Pick(shampoo));
    EXPECT_EQ(player.Count("sound", "ZLCV_Shampoo_Drop"), 5u);

    // The step had already changed while the shampoo was being refused, so it is the towel's turn
    // that the shampoo could have taken.
    ASSERT_EQ(player.View()->Step(), ZoomChimni3_Cleanup_View::Wiping);
    ASSERT_TRUE(player.Finish_This_Step());
    for (const Node* stain : player.All("ZCCV1_Dirt_*"))
        EXPECT_EQ(stain->opacity(), 0);
}

} // namespace
} // namespace plimbury::drive
