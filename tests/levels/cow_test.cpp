/*
 * Plays the cow barn of level 1 step by step, from hay, vacuum, duster and insects through washing
 * to feeding and milking. Each test plays on to its step with Reach, makes moves at exact times or
 * places, and compares pictures, the progress bar, the cow's clips and the trace. Where a test
 * reaches several steps in turn, it is one continuous game, so the later checks build on the
 * earlier ones. Many figures depend on one Move lasting one frame of a sixtieth of a second.
 */
#include "levels/common/Tools.h"
#include "levels/cow/Cow_Cleanning_View.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using enum Cow_Cleanning_View::Steps;

// Count_Solid counts only the matching pictures that pass Is_Solid, so foam or drops that exist
// but are faded out do not count.
struct Cow_Barn : Test {
    bool Reach(int step) { return player.Reach_Step("Cow_Cleanning_View", step); }
    std::size_t Count_Solid(const std::string& pattern) const
    {
        return std::ranges::count_if(player.All(pattern), Is_Solid);
    }

    Test_Player player{{.Level = 1}};
};

TEST_F(Cow_Barn, A_Missed_Tuft_Goes_Home_And_The_Hint_Returns)
{
    ASSERT_TRUE(Reach(Hay));
    const Node* tuft = player.Find_Untouched("CCV_Hay_Floor.png");

    ASSERT_TRUE(player.Pick(tuft));
    EXPECT_FALSE(player.Find("BT_SETTING.png")->isVisible());
    player.Slide_To({200, 500});
    player.Up();
    EXPECT_TRUE(player.Find("BT_SETTING.png")->isVisible());
    EXPECT_FALSE(player.Sees_Hand());
    // The tool carries one thing at a time, and that includes its flight home.
    EXPECT_FALSE(player.Pick(player.Find_Untouched("CCV_Hay_Floor.png"))) << "the first tuft is still in the air";

    player.Wait(0.55f);
    // The tuft itself never travels: it is hidden while the tool moves in its place, and they
    // change over again when the tool is back at the tuft.
    EXPECT_EQ(player.Tool()->position(), tuft->position());
    EXPECT_TRUE(tuft->isVisible() && !player.Tool()->isVisible());
    EXPECT_TRUE(player.Sees_Hand());
    EXPECT_EQ(player.Count("host", "vibrate"), 0u);
}

TEST_F(Cow_Barn, The_Vacuum_Shrinks_Ten_Times_A_Second_And_Takes_The_Smallest_Puddle_At_Once)
{
    ASSERT_TRUE(Reach(Vacuum));
    const std::vector<const Node*> puddles = player.All("CCV_Floor_Water?.png");
    ASSERT_THAT(puddles, SizeIs(5));
    const Node *first = puddles[0], *smallest = puddles[4];
    ASSERT_TRUE(player.Pick(player.Find("PCV_Vaccum_Thumb.png")));

    // The nozzle works at the probe's offset from the finger, so subtracting the offset puts the
    // nozzle on the puddle.
    player.Move(Position_Of(smallest) - Vacuum_Grip.Probe);
    EXPECT_EQ(smallest->tag(), Tag_Done) << "one shrink takes it below 0.2";
    player.Wait(0.3f);
    EXPECT_EQ(smallest->scale().x, 0);

    // Twelve moves are 0.2 seconds, time for two shrinks of 0.05 each. The sideways step of 4
    // keeps the nozzle moving over the puddle.
    for (int frame = 0; frame < 12; ++frame)
        player.Move(Position_Of(first) - Vacuum_Grip.Probe + Vec2{frame % 2 * 4.0f, 0});
    EXPECT_NEAR(first->scale().x, Item_Scale - 2 * 0.05, 0.001) << "two shrinks in a fifth of a second";
    EXPECT_TRUE(Is_Untouched(first));
}

TEST_F(Cow_Barn, The_House_Comes_Clean_In_The_Same_Fifty_One_Strokes_That_Fill_The_Bar)
{
    ASSERT_TRUE(Reach(Duster));
    const Node* dirt = player.Find("CCV_House_Dirt.png");
    ASSERT_TRUE(player.Pick(player.Find(Duster_Grip.Picture)));
    player.Forget_Trace();
    const Vec2 onDirt = Position_Of(dirt) - Duster_Grip.Probe;
    const auto stroke = [&](int frame) { player.Move(onDirt + Vec2{frame % 2 * 4.0f, 0}); };

    // Each stroke takes 5 of the 255, so the loop ends after 50 strokes with 5 left and the bar at
    // 50 of 51. The limit of 600 keeps it from running on if the dirt stops fading.
    for (int frame = 0; dirt->opacity() > 5 && frame < 600; ++frame)
        stroke(frame);
    player.Wait(0.1f);
    EXPECT_NEAR(player.Bar_Percent(), 100.0 * 50 / 51, 0.01);
    EXPECT_EQ(player.Count("host", "vibrate"), 0u);

    stroke(1);
    EXPECT_EQ(dirt->opacity(), 0);
    EXPECT_EQ(dirt->tag(), Tag_Done);
    EXPECT_EQ(player.Count("host", "vibrate 35"), 1u);
    EXPECT_FALSE(player.View()->Is_Step_Over()) << "the bar is still rising";
    player.Wait(0.1f);
    // The step ends on a move, not by itself, so one more stroke is needed once the bar has caught
    // up.
    stroke(2);
    EXPECT_TRUE(player.View()->Is_Step_Over());
    EXPECT_NEAR(player.Bar_Percent(), 100, 0.01);
}

TEST_F(Cow_Barn, A_Falling_Insect_Counts_Once_And_The_Eighth_Ends_The_Step)
{
    ASSERT_TRUE(Reach(Insects));
    player.Wait(1);
    const std::vector<const Node*> insects = player.All("CCV_INSECTS?.png");
    ASSERT_THAT(insects, SizeIs(8));
    player.Forget_Trace();

    player.Tap(insects[0]);
    player.Wait(0.1f);
    // The second tap hits an insect that is already falling and must not add to the count.
    player.Tap(insects[0]);
    EXPECT_EQ(player.Count("sound", "CCV_Kill_Insect"), 1u);

    for (const Node* insect : insects | std::views::drop(1))
        player.Tap(insect);
    const double lastHit = player.Seconds();
    EXPECT_EQ(player.Count("sound", "CCV_Kill_Insect"), 8u);
    EXPECT_TRUE(insects.back()->isVisible()) << "still falling";
    ASSERT_TRUE(player.Wait_Until([&] { return player.View()->Step() == Sponge; }, 3));
    // The last insect gets about a second and a half to fall before the sponge step begins.
    EXPECT_NEAR(player.Seconds() - lastHit, 1.52, 0.05);
    player.Wait(0.5f);
    EXPECT_FALSE(std::ranges::any_of(insects, &Node::isVisible)) << "all of them have fallen";
}

TEST_F(Cow_Barn, Chance_Picks_The_Far_Cow_s_Moods_Until_She_Walks_In)
{
    const Skeleton* cow = player.Animal("Cow");
    std::set<std::string> moods;
    // Forty looks, half a second apart, cover 20 seconds; the set keeps each mood once.
    for (int look = 0; look < 40; ++look, player.Wait(0.5f))
        moods.insert(cow->clipName());
    EXPECT_GE(moods.size(), 3u) << "the idle clips change by chance";

    ASSERT_TRUE(Reach(Insects));
    for (int look = 0; look < 12; ++look, player.Wait(0.5f))
        EXPECT_EQ(cow->clipName(), "Ear_Movement") << "at " << player.Seconds();
}

TEST_F(Cow_Barn, The_Cow_Knows_Every_Clip_That_Chance_Or_A_Step_May_Ask_For)
{
    Skeleton cow("Cow");
    for (const char* clip : {"Normal", "Happy", "Eyes_Moving", "Ear_Movement", "Angry", "Sad", "Walking", "Eating"})
        EXPECT_GT(cow.play(clip), 0) << clip;
}

TEST_F(Cow_Barn, A_Released_Sponge_Keeps_Its_Progress)
{
    ASSERT_TRUE(Reach(Sponge));
    player.Forget_Trace();
    player.Carry(player.Find("PCV_Sponge_Thumb.png"), {450, 350});
    player.Wait(0.6f);
    // Taken after the release, so it is the progress that the second pick has to bring back.
    const std::size_t spots = Count_Solid("PCV_Soap_Foam.png");
    ASSERT_GT(spots, 0u);

    ASSERT_TRUE(player.Pick(player.Find("PCV_Sponge_Thumb.png")));
    // The foam has 79 spots in all, and the bar shows the share already covered. A panel that came
    // in twice would mean that the step had started over.
    EXPECT_NEAR(player.Bar_Percent(), 100.0 * static_cast<double>(spots) / 79, 0.01);
    EXPECT_EQ(player.Count("sound", "PanelIn"), 1u);
    EXPECT_EQ(player.Count("sound", "PCV_Sponge_Rub"), 1u);
}

TEST_F(Cow_Barn, Washing_Trades_Dirt_For_Foam_And_Foam_For_Drops)
{
    ASSERT_TRUE(Reach(Sponge));
    EXPECT_EQ(player.Animal("Cow")->slotAlpha("Face_Dirt"), 1);

    ASSERT_TRUE(Reach(Shower));
    EXPECT_EQ(player.Animal("Cow")->slotAlpha("Face_Dirt"), 0);
    // Every spot is covered before the shower begins; rinsing then trades the 79 spots of foam for
    // 19 drops, which the towel removes.
    EXPECT_EQ(Count_Solid("PCV_Soap_Foam.png"), 79u);
    EXPECT_EQ(player.Animal("Cow")->clipName(), "Sad");

    ASSERT_TRUE(Reach(Towel));
    EXPECT_EQ(Count_Solid("PCV_Soap_Foam.png"), 0u);
    EXPECT_EQ(Count_Solid("PCV_Water_Drop.png"), 19u);

    ASSERT_TRUE(Reach(Feeding));
    EXPECT_EQ(Count_Solid("PCV_Water_Drop.png"), 0u);
    EXPECT_EQ(player.Animal("Cow")->clipName(), "Happy");
}

TEST_F(Cow_Barn, Only_An_Eaten_Portion_Leaves_The_Basket)
{
    ASSERT_TRUE(Reach(Feeding));
    player.Carry(player.Find("CCV_Basket_Hay1.png"), {900, 500});
    // The basket shows its next picture as soon as a portion is lifted and goes back to the first
    // when the portion returns uneaten. Three eaten portions lead to picture 4.
    EXPECT_TRUE(player.Find("CCV_Basket_Hay2.png"));
    player.Wait(0.6f);
    EXPECT_TRUE(player.Find("CCV_Basket_Hay1.png"));

    ASSERT_TRUE(Reach(Milking));
    EXPECT_EQ(player.Count("sound", "HCV_Eating_SFX"), 3u);
    EXPECT_TRUE(player.Find("CCV_Basket_Hay4.png"));
}

TEST_F(Cow_Barn, Hasty_Milking_Counts_Five_Paced_Taps)
{
    ASSERT_TRUE(Reach(Milking));
    const double start = player.Seconds();
    // Tapping itself moves the clock on. The limit of 10 seconds ends the loop should the step
    // never finish.
    while (player.View()->Step() == Milking && player.Seconds() < start + 10)
        player.Tap(Vec2{663, 234});
    EXPECT_EQ(player.Count("sound", "CCV_CowMilk"), 5u);
    // Taps that come within about 0.53 seconds of a counted one are ignored, so five take some
    // 2.65 seconds however fast the finger is.
    EXPECT_NEAR(player.Seconds() - start, 5 * 0.53, 0.1);
}

TEST_F(Cow_Barn, Three_Full_Bottles_End_The_Level)
{
    ASSERT_TRUE(Solve(player));
    std::vector<Vec2> places;
    std::ranges::transform(player.All("CCV_Milk_Bottle.png"), std::back_inserter(places), Position_Of);
    // Each bottle must stand exactly in its own place, in the order in which the pictures are
    // found.
    EXPECT_THAT(places, ElementsAre(Vec2{750, 265}, Vec2{714, 249}, Vec2{664, 257}));
    EXPECT_THAT(player.All("CCV_Milk_Bottle_Frame_4.png"), SizeIs(3));
    EXPECT_EQ(player.Count("host", "vibrate 35"), 9u + 1 + 3);
    // The level closes one second after its last step begins.
    EXPECT_NEAR(player.Time_Of("event", "Cow_Cleanning_View_End") - player.Time_Of("step", "13"), 1, 0.02);
}

} // namespace
} // namespace plimbury::drive
