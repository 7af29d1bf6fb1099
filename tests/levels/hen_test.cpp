/*
 * Plays the hen level in two parts, the hen house with its cleaning, feeding and egg catching, and
 * the farmyard with worms and nesting boxes. Each part has a fixture whose player is taken to a
 * step of the matching view before the test acts by hand. Chance decides which food a hen wants
 * and where eggs and worms appear, so the tests read these from the scene or the log and work out
 * what to expect. Much of the rest is timing: how long a step, a walk or a countdown lasts, and
 * that extra taps do not change it.
 */
#include "levels/hen/Hen_Cleanup_View.h"
#include "levels/hen/Hen_Cleanup_View1.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

struct Hen_House : Test {
    using enum Hen_Cleanup_View::Steps;

    bool Reach(int step) { return player.Reach_Step("Hen_Cleanup_View", step); }
    const Node* Food_For(int hen) const
    {
        // The hen's bubble and her food share the end of their picture names: cutting the prefix
        // off "HCV_Think_Popup_3.png" leaves "3.png", which gives "HCV_Food_3.png". The hen is
        // counted from zero.
        const auto* bubble = static_cast<const Sprite*>(player.All("HCV_Think_Popup_?.png")[hen]);
        return player.Find("HCV_Food_" + bubble->pictureName().substr(std::string_view("HCV_Think_Popup_").size()));
    }
    const Node* Falling_Egg() const
    {
        // Other nodes show the same egg picture, so only a solid one that hangs directly in the
        // view counts as falling. Null when none is in the air.
        return player.Find("HCV_Egg.png",
                           [&](const Node* egg) { return egg->parent() == player.View() && Is_Solid(egg); });
    }

    Test_Player player{{.Level = 7}};
};

TEST_F(Hen_House, The_Tray_Hides_While_Its_Tool_Is_Out_And_The_Bar_Comes_Once)
{
    ASSERT_TRUE(Reach(Webs));
    const Node *tray = player.Find("HCV_Tool_Panel.png"), *duster = player.Find("LCV_Dust_Cleanr_Use.png");
    // The second round picks up a duster that was put back, which shows that the tray hides again
    // while its entry sound is still counted once.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(player.Pick(duster));
        EXPECT_FALSE(tray->isVisible());
        player.Slide_To({600, 500});
        player.Up();
        player.Wait(0.3f);
        EXPECT_TRUE(duster->isShown() && player.Sees_Hand());
        EXPECT_EQ(player.Tool()->position(), Position_Of(duster));
    }
    EXPECT_EQ(player.Count("sound", "PanelIn"), 1u);
}

TEST_F(Hen_House, Cleaning_Leaves_No_Dirt_And_All_The_Trash_In_The_Bucket)
{
    ASSERT_TRUE(Reach(Rake));
    for (const char* dirt : {"HCV_Spider_Web_?.png", "HCV_Wall_Dust.png"})
        EXPECT_THAT(player.All(dirt), Each(Property(&Node::opacity, 0)));
    for (const Node* trash : player.All("HCV_Dirty_Object_[2-8].png"))
        EXPECT_EQ(trash->isVisible(), trash->parent() != player.View());
    // One buzz per thing cleaned: the 7 are objects 2 to 8, the 4 and the 1 the webs and the wall
    // dust.
    EXPECT_EQ(player.Count("host", "vibrate 35"), 4u + 1 + 7);
}

TEST_F(Hen_House, The_Rake_Takes_At_Its_Hint_And_Sweeps_In_Eight_Paced_Pushes)
{
    ASSERT_TRUE(Reach(Rake));
    player.Drag({1054, 279}, {277, 160}, 0.1f);
    ASSERT_EQ(player.Tool()->position(), (Vec2{338, 333}));

    const double start = player.Seconds();
    ASSERT_TRUE(player.Finish_This_Step());
    // Eight pushes have seven pauses of at least 0.4 seconds between them, so the step cannot take
    // less than 2.8.
    EXPECT_GT(player.Seconds() - start, 7 * 0.4);
    player.Wait(0.5f);
    player.Drag({1000, 300}, {1400, 300}, 0.3f);

    std::vector<float> places;
    for (const Node* grass : player.All("HCV_Floor_Grass_?.png"))
        places.push_back(std::round(grass->position().x));
    // Each sum is the place where the grass started plus the distance it was swept, so the first
    // goes from 259 to 1259. The places are rounded because they are added up in floats.
    EXPECT_THAT(places, ElementsAre(259 + 1000, 486 + 900, 786 + 700, 930 + 600, 658 + 800, 650 + 800));
    for (const char* swept : {"HCV_Floor_Grass_?.png", "HCV_Dirty_Object_1.png"})
        EXPECT_THAT(player.All(swept), Each(Property(&Node::opacity, 0))) << "a wide screen would show it";
}

TEST_F(Hen_House, A_Hen_Takes_Only_The_Food_That_She_Thinks_Of)
{
    ASSERT_TRUE(Reach(Feeding));
    std::set<const Node*> wanted;
    const auto lines = player.Texts("log", "Number ");
    // A line reads like "Number 1: 3", the hen counted from one and then her food, so the last
    // character is enough to know the food. The log, the bubble and the food on offer must agree,
    // and the set makes sure that no two hens want the same.
    ASSERT_THAT(lines, SizeIs(4));
    for (int hen = 0; hen < 4; ++hen) {
        const char number = lines[hen].back();
        EXPECT_EQ(lines[hen], Numbered("Number ", hen + 1, ": ") + number);
        EXPECT_EQ(Food_For(hen), player.Find(Numbered("HCV_Food_", number - '0')));
        wanted.insert(Food_For(hen));
    }
    EXPECT_THAT(wanted, SizeIs(4));

    constexpr Vec2 thirdBeak{711, 430};
    // The first hen's food is held to the third hen's beak, where it must be refused without a
    // sound and stay on offer.
    player.Carry(Food_For(0), thirdBeak);
    player.Wait(0.3f);
    EXPECT_TRUE(Food_For(0)->isVisible());
    EXPECT_EQ(player.Count("sound", "HCV_Eating"), 0u);

    player.Carry(Food_For(2), thirdBeak);
    EXPECT_EQ(static_cast<const Skeleton*>(player.All("Hen_?")[2])->clipName(), "Eating_2");
    EXPECT_TRUE(player.Find(std::string("HCV_Eating") + lines[2].back() + "_Particle.plist"));
    // While one hen swallows, food for another cannot be picked up either; 1.1 seconds later it
    // can.
    EXPECT_FALSE(player.Pick(Food_For(0))) << "she is still swallowing";
    player.Wait(1.1f);
    EXPECT_TRUE(player.Pick(Food_For(0)));
}

TEST_F(Hen_House, The_Play_Button_Leads_Through_The_Countdown_Once)
{
    ASSERT_TRUE(Reach(Egg_Hint));
    const Vec2 button = Position_Of(player.Find("HCV_Hint_Play.png"));
    const double start = player.Seconds();
    // Taps the same spot without a pause, even after the button has done its work. If a later tap
    // started the countdown again, the two times below would drift. The ten seconds only keep a
    // stuck step from looping for ever.
    while (player.View()->Step() != Eggs && player.Seconds() < start + 10)
        player.Tap(button);
    EXPECT_NEAR(player.Time_Of("step", "6") - start, 1, 0.06);
    EXPECT_NEAR(player.Time_Of("step", "7") - player.Time_Of("step", "6"), 3.4, 0.04);
    EXPECT_EQ(
        player.Find("Black_Screen.png", [&](const Node* dim) { return dim->parent() == player.View(); })->opacity(), 0);
}

TEST_F(Hen_House, A_Missed_Egg_Cracks_And_Seven_Caught_Ones_Lead_Outside)
{
    ASSERT_TRUE(Reach(Eggs));
    // Takes the bucket to the left, so that the next egg is missed.
    player.Drag({600, 500}, {100, 500}, 0.1f);
    ASSERT_TRUE(player.Wait_Until([&] { return Falling_Egg(); }));
    // Must be read while the egg is in the air, as the crack has to appear straight below it.
    const float x = Falling_Egg()->position().x;
    player.Wait(1.55f);
    EXPECT_FALSE(Falling_Egg());
    ASSERT_TRUE(player.Find("HCV_Egg_Creck.png"));
    EXPECT_EQ(player.Find("HCV_Egg_Creck.png")->position(), (Vec2{x, 105}));

    ASSERT_TRUE(player.Finish_This_Step());
    EXPECT_EQ(std::ranges::count_if(player.All("HCV_Egg.png"), Is_Solid), 7);
    ASSERT_TRUE(Solve(player, {"Hen_Cleanup_View1"}));
    EXPECT_EQ(player.Count("sound", "HCV)Egg_Shell_Remove"), 8u);
    // The single crack is the egg missed on purpose above, so none was missed afterwards.
    EXPECT_EQ(player.Count("sound", "HCV_Egg_Creck"), 1u);
}

TEST_F(Hen_House, The_Bucket_Follows_Any_Finger_Sideways_Once_It_Has_Come_Up)
{
    ASSERT_TRUE(player.Reach_Step("Hen_Cleanup_View", Eggs, 0.1f));
    // Two nodes may share this picture; the one wanted is left of 1200.
    const Node* bucket = player.Find("HCV_Bucket_Back.png", [](const Node* one) { return one->position().x < 1200; });
    player.Drag({300, 400}, {200, 400}, 0.2f);
    EXPECT_EQ(bucket->position().x, 581) << "it is still coming up";

    player.Wait(1);
    // The finger comes down far from the bucket and at another height. The bucket takes over its x
    // of 150 and keeps its own height of 95.
    player.Drag({900, 600}, {150, 600}, 0.3f);
    EXPECT_EQ(bucket->position(), (Vec2{150, 95}));
}

// Chance decides which hen plays what, so no one game asks for all of these.
TEST_F(Hen_House, Both_Breeds_Have_Every_Clip)
{
    for (const int index : {0, 1}) {
        Hen hen(index);
        for (const char* clip : {"Idle", "Eyes_Moving", "Egg", "Eating_1", "Eating_2", "Walking", "Running"})
            EXPECT_GT(hen.play(clip), 0.1f) << clip;
        EXPECT_LE(hen.play("Eating_1"), 1.5f) << "she walks off after that long";
    }
}

struct Farmyard : Test {
    using enum Hen_Cleanup_View1::Steps;

    bool Reach(int step) { return player.Reach_Step("Hen_Cleanup_View1", step, 0.1f); }

    Test_Player player{{.Level = 7}};
};

TEST_F(Farmyard, The_Nearest_Hen_Eats_And_The_Next_Worm_Waits_For_Her_Return)
{
    ASSERT_TRUE(Reach(Worms));
    const auto hens = player.All("Hen_?");
    const Node* worm = player.Find("worm");

    for (int round = 0; round < 4; ++round) {
        // Waits 0, 1.3, 2.6 and 3.9 seconds, so the taps meet the hens at different moments of
        // their idle time.
        player.Wait(1.3f * static_cast<float>(round));
        // Taken before the tap, as are the distances, because the worm and the hens move
        // afterwards.
        const Vec2 hole = worm->position();
        const auto eater =
            std::ranges::min_element(hens, {}, [&](const Node* hen) { return (hen->position() - hole).length(); });
        const float side = hole.x > 568 ? 1 : -1;
        const double start = player.Seconds();
        player.Tap(worm);
        // The second tap hits a worm that is already taken and must not call another hen.
        player.Tap(worm);
        player.Wait(1.2f);
        for (const Node* hen : hens) {
            // The hens stop on the side of the hole that faces the middle of the yard. For a hole
            // at 800 the eater stands at 720 and the others at 600; for one at 300 they stand at
            // 380 and 500.
            EXPECT_EQ(hen->position().x, hole.x - side * (hen == *eater ? 80 : 200));
            EXPECT_LT(hen->scale().x * side, 0) << "she faces the worm";
        }

        // True for a hen with an even index and a hole on the left, or an odd index and a hole on
        // the right; that round lasts 11.5 seconds instead of 7.5. The last round ends with the
        // change of step rather than a new worm, which takes half a second more.
        const bool comesBack = ((eater - hens.begin()) % 2 == 0) != (side > 0);
        player.Wait_Until([&] { return player.Find_Untouched("worm") || player.View()->Step() == Nests; });
        EXPECT_NEAR(player.Seconds() - start, (comesBack ? 11.5 : 7.5) + (round == 3 ? 0.5 : 0), 0.08);
    }
    EXPECT_EQ(player.View()->Step(), Nests);
}

TEST_F(Farmyard, A_Tapped_Hen_Stays_Where_She_Is)
{
    ASSERT_TRUE(Reach(Nests));
    // The odd pause shifts each tap against the hens' own rhythm, so that over thirty rounds they
    // are caught in many different moments.
    for (int round = 0; round < 30; ++round)
        for (const Node* hen : player.All("Hen_?")) {
            player.Tap(hen);
            player.Wait(0.23f);
        }
    EXPECT_THAT(player.All("Hen_?"), Each(Truly(Is_Untouched)));
}

TEST_F(Farmyard, Any_Free_Box_Takes_Any_Hen)
{
    ASSERT_TRUE(Reach(Nests));
    const auto hens = player.All("Hen_?");
    constexpr Vec2 firstBox{148, 200};

    // The second hen goes into the first box, and her own picture must appear there, not that of
    // the box's usual hen.
    player.Carry(hens[1], firstBox);
    const Node* seated = player.Find_Shown("HCV1_Hen2.png");
    ASSERT_TRUE(seated && player.Find_Shown("HCV1_Hen2_Wing.png"));
    EXPECT_NEAR(Position_Of(seated).x, firstBox.x, 5);
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees_Hand());

    // A taken box refuses the next hen, who goes back to where she stood.
    player.Carry(hens[0], firstBox);
    player.Wait(0.3f);
    EXPECT_EQ(hens[0]->position(), (Vec2{404, 167}));
    player.Wait(2);
    EXPECT_EQ(player.Find("Hand_indication.png")->position(), (Vec2{148, 233})) << "her own box, though it is taken";

    ASSERT_TRUE(Solve(player));
    EXPECT_NEAR(player.Time_Of("event") - player.Time_Of("sound", "Appriciation"), 1.5, 0.04);
}

} // namespace
} // namespace plimbury::drive
