/*
 * Plays the two views of level 4 through a simulated player and checks what a child would see and
 * hear. Reach_Step plays on to a given step, then Pick, Move, Carry or Tap makes the move under
 * test, and the result is read from pictures found by name, from clip names and from the trace of
 * sounds and host calls. Time passes only through the player, so the order and length of the waits
 * are part of what each test checks.
 */
#include "levels/bee/Honey_View_1.h"
#include "levels/bee/Honey_View_2.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using enum Honey_View_2::Steps;

constexpr Vec2 Over_Machine{468, 300};

// A fresh player for each test, so no progress carries over. Count_Done compares the tag of every
// picture that matches the pattern, which tells finished pictures from those that are merely
// present.
struct Bee_Garden : Test {
    bool Reach_Machine(int step) { return player.Reach_Step("Honey_View_2", step, 1); }
    auto Count_Done(const std::string& pattern) const
    {
        return std::ranges::count(player.All(pattern), Tag_Done, &Node::tag);
    }

    Test_Player player{{.Level = 4}};
};

TEST_F(Bee_Garden, Each_Move_Waters_One_Flower_And_The_Pond_Fills_In_Three_Stages)
{
    ASSERT_TRUE(player.Reach_Step("Honey_View_1", Honey_View_1::Watering));
    ASSERT_TRUE(player.Pick(player.Find("HNYB_Watering.png")));
    EXPECT_TRUE(player.Find("BT_SETTING.png")->isVisible());

    // The values are the pond's scale after each of the nine moves: it grows with the first, third
    // and fifth flower and then stays at 0.6.
    for (int watered = 0; const float pond : {0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}) {
        // The water falls at {185, -50} from the finger, so the finger has to stop that far short
        // of the flower's centre.
        player.Move(Box_Of(player.Find("HNYB_Flower_0.png")).centre() - Vec2{185, -50});
        player.Wait(0.6f);
        EXPECT_EQ(Count_Done("HNYB_Flower_?.png"), ++watered);
        EXPECT_FLOAT_EQ(player.Find("HNYB_Water_2.png")->scale().x, pond);
    }
    EXPECT_FALSE(player.View()->Is_Holding());
    EXPECT_FALSE(player.Sees_Hand());
}

TEST_F(Bee_Garden, The_Pirates_Scare_The_Bees_Until_All_Six_Are_Sprayed)
{
    ASSERT_TRUE(player.Reach_Step("Honey_View_1", Honey_View_1::Spraying, 9));
    EXPECT_EQ(player.Animal("Honeybee spin")->clipName(), "Happy");
    EXPECT_TRUE(player.Animal("Honeybee spin")->isShown());
    player.Wait(7);
    EXPECT_EQ(player.Animal("Honeybee spin")->clipName(), "Scared");
    EXPECT_FALSE(player.Find_Shown("HNYB_SprayBottle_1.png"));

    ASSERT_TRUE(player.Finish_This_Step());
    EXPECT_EQ(player.Count("host", "vibrate 30"), 6u);
    // Clears the sounds heard so far; the count of 0 below then covers just the three seconds
    // after the last pirate.
    player.Forget_Trace();
    player.Wait(3);
    EXPECT_EQ(player.Animal("Honeybee spin")->clipName(), "Happy");
    EXPECT_EQ(player.Count("sound", "HNYB_Bees_SFX"), 0u);
}

TEST_F(Bee_Garden, The_Sixth_Pirate_Cuts_The_Buzzing_Short)
{
    // Remembers the id of the latest bee buzz and goes back to 0 when that very id is stopped.
    // Stopping another sound leaves it alone, so a value other than 0 means that the buzz was
    // never cut.
    struct Ear : engine::AudioDevice {
        void play(SoundId id, const std::string& file, bool) override
        {
            Buzz = file == "HNYB_Bees_SFX.mp3" ? id : Buzz;
        }
        void stop(SoundId id) override { Buzz = id == Buzz ? 0 : Buzz; }
        SoundId Buzz = 0;
    };
    const auto ear = std::make_shared<Ear>();
    // The device has to be in place before the step is reached, or the start of the buzz would go
    // unheard.
    services().audio = ear;
    ASSERT_TRUE(player.Reach_Step("Honey_View_1", Honey_View_1::Spraying, 18));
    EXPECT_NE(ear->Buzz, 0u);
    ASSERT_TRUE(player.Finish_This_Step());
    EXPECT_EQ(ear->Buzz, 0u);
}

TEST_F(Bee_Garden, Only_Three_Houses_Open_And_Only_After_The_Clock)
{
    const auto tapEveryHouse = [this] {
        for (const Node* roof : player.All("HNYB_HouseTop.png"))
            player.Tap(roof);
    };
    ASSERT_TRUE(Reach_Machine(Waiting));
    tapEveryHouse();
    EXPECT_THAT(player.All("HNYB_House_1.png"), SizeIs(6));

    ASSERT_TRUE(Reach_Machine(Opening));
    tapEveryHouse();
    // The first round has already tapped all six roofs; the second shows that no fourth house
    // opens once three have.
    tapEveryHouse();
    EXPECT_THAT(player.All("HNYB_House_2.png"), SizeIs(3));
    EXPECT_TRUE(player.View()->Is_Step_Over());
}

TEST_F(Bee_Garden, A_Missed_Hive_Goes_Back_Into_Its_House)
{
    ASSERT_TRUE(Reach_Machine(Hive));
    player.Carry(player.Find("HNYB_House_2.png"), {800, 100});
    // While the hive is on its way back its house shows picture 3; picture 2 returns when the hive
    // is home, 0.25 seconds later at the latest.
    EXPECT_TRUE(player.Find_Shown("HNYB_House_3.png"));
    player.Wait(0.25f);
    EXPECT_THAT(player.All("HNYB_House_2.png"), SizeIs(3));
    EXPECT_TRUE(player.Sees_Hand());
}

TEST_F(Bee_Garden, No_Second_Hive_Can_Be_Taken_Just_After_A_Delivery)
{
    ASSERT_TRUE(Reach_Machine(Hive));
    player.Carry(player.Find("HNYB_House_2.png"), Over_Machine);
    EXPECT_FALSE(player.Pick(player.Find("HNYB_House_2.png")));
    EXPECT_THAT(player.All("HNYB_House_2.png"), SizeIs(2));
    // The refused pick must leave nothing half done, so the level can still be played to its end.
    EXPECT_TRUE(Solve(player));
}

TEST_F(Bee_Garden, Three_Cycles_Fill_The_Bucket)
{
    // Each round plays on to the next bottle. The bucket's picture number rises by 2 with each
    // one, 0, 2, 4 and at last 6.
    for (const int deliveries : {0, 2, 4}) {
        ASSERT_TRUE(Reach_Machine(Bottle));
        EXPECT_EQ(Position_Of(player.Find(Numbered("HNYB_Bucket_", deliveries))), Vec2(820, 75));
        EXPECT_EQ(Position_Of(player.Find("HNYB_HoneyBottleBack.png")), Vec2(440, 45));
        player.Carry(player.Find("HNYB_HoneyBottleBack.png"), {825, 75});
    }
    ASSERT_TRUE(Solve(player));
    EXPECT_TRUE(player.Find("HNYB_Bucket_6.png"));
    EXPECT_THAT(player.All("HNYB_House_3.png"), SizeIs(3));
    EXPECT_EQ(player.Count("sound", "HN_Machine"), 3u);
}

TEST_F(Bee_Garden, The_Bee_Has_Both_Moods)
{
    Skeleton bee("Honeybee spin");
    for (const char* clip : {"Happy", "Scared"})
        EXPECT_GT(bee.play(clip), 0.1f) << clip;
}

TEST(Bee_Garden_Frames, On_A_Tall_Screen_The_Machine_And_The_Bucket_Take_Drops_Where_They_Stand)
{
    Test_Player player{{.Frame = {1024, 768}, .Level = 4}};
    ASSERT_TRUE(player.Reach_Step("Honey_View_2", Hive));
    // On this 4:3 frame the machine stands lower by the gap, so the drop point moves down with it.
    player.Carry(player.Find("HNYB_House_2.png"), Over_Machine - Vec2{0, Game.Max_Gap_HEIGHT});
    EXPECT_TRUE(player.View()->Is_Step_Over());

    ASSERT_TRUE(player.Reach_Step("Honey_View_2", Bottle));
    player.Carry(player.Find("HNYB_HoneyBottleBack.png"), Position_Of(player.Find("HNYB_Bucket_0.png")));
    EXPECT_TRUE(player.Find("HNYB_Bucket_2.png"));
}

TEST(Bee_Garden_Frames, On_A_Wide_Screen_A_Cloud_Starts_Again_Out_Of_Sight)
{
    Test_Player player{{.Frame = {2520, 1080}, .Level = 4}};
    ASSERT_TRUE(player.Reach_Step("Honey_View_1", Honey_View_1::Watering));
    const Node* cloud = player.Find("HNYB_Cloud.png");
    float furthest = 0;
    const auto hasStartedAgain = [&] {
        // exchange stores the new maximum but returns the old one. With 1500 as the furthest so
        // far and the cloud now at -200, the maximum stays 1500 and both halves hold: it has been
        // far right and is now back on the left.
        return std::exchange(furthest, std::max(furthest, cloud->position().x)) > 1000 && cloud->position().x < 0;
    };
    ASSERT_TRUE(player.Wait_Until(hasStartedAgain, 45));
    EXPECT_GT(furthest - 60, Player::Reach().right()) << "the drawing begins 60 left of its place";
    // The cloud's right edge must also be out of reach on the left, or it would pop up in plain
    // view.
    EXPECT_LT(Box_Of(cloud).right(), Player::Reach().x - 10);
}

} // namespace
} // namespace plimbury::drive
