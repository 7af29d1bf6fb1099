/*
 * Plays the dog level, from the muddy yard through cleaning, decorating and feeding to the game of
 * catching bones. The fixture's player is taken to a step and then taps, drags or waits, while the
 * tests read tags, opacities, positions and the times of events. Many of them press too early, too
 * often or in the wrong place, since the level must ignore such touches without losing its state.
 * The bone tests watch the game over time instead, because throws depend on the clock and on how
 * many bones came before.
 */
#include "levels/dog/DogCleanup_View.h"
#include "levels/dog/DogCleanup_View1.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using enum DogCleanup_View::Steps;

struct Dog_Yard : Test {
    bool Reach(int step) { return player.Reach_Step("DogCleanup_View", step); }
    const Node* Thumb(int number) const { return player.Find(Numbered("DCV_Decor_Thumb_", number)); }
    // Null both when the button is absent and when it is not solid, so a plain false covers either
    // case.
    const Node* Done() const { return player.Find("BT_Done.png", Is_Solid); }
    auto Count_Solid(const std::string& pattern) const { return std::ranges::count_if(player.All(pattern), Is_Solid); }

    Test_Player player{{.Level = 5}};
};

TEST_F(Dog_Yard, The_Mud_Follows_The_Order_Of_The_Jumps)
{
    ASSERT_TRUE(Reach(Jumping));
    const Skeleton* puppy = player.Animal("Dog");
    const auto puddles = player.All("DCV_Floor_Mud_?.png");

    // The third puddle is jumped into first, and yet the face gets dirty and then the tail after
    // the second puddle. The dirt goes by the number of the jump, not by the puddle.
    player.Tap(puddles[2]);
    for (int tries = 0; tries < 5; ++tries, player.Wait(1))
        player.Tap(puddles[0]);
    EXPECT_TRUE(Is_Untouched(puddles[0])) << "neither the jump nor the splash takes a tap";
    EXPECT_EQ(puppy->position(), Vec2(659, 300));
    EXPECT_EQ(puppy->slotAlpha("Face_Dirt"), 1);
    EXPECT_EQ(puppy->slotAlpha("Tail_Dirt"), 0);

    player.Wait(0.2f);
    player.Tap(puddles[1]);
    player.Wait(2);
    EXPECT_EQ(puppy->slotAlpha("Tail_Dirt"), 1);
    EXPECT_EQ(Count_Solid("DCV_House_Mud_?.png"), 0);

    // The house stays clean through the two jumps made here; its four patches are there only by
    // the time the vacuum step is reached.
    ASSERT_TRUE(Reach(Vacuum));
    EXPECT_EQ(Count_Solid("DCV_House_Mud_?.png"), 4);
    EXPECT_EQ(puppy->clipName(), "Angry");
}

TEST_F(Dog_Yard, Each_Puddle_Takes_Its_Number_Of_Moves_Within_The_Window)
{
    ASSERT_TRUE(Reach(Vacuum));
    ASSERT_TRUE(player.Pick(player.Find("PCV_Vaccum_Thumb.png")));
    std::vector<int> moves;
    // Each puddle starts a new counter, which rises with every move until the puddle is finished.
    // The cap of 30 ends the loop if one never is. The finger aims so that the tool's probe lies
    // on the puddle, but is held to the area a finger can reach, so the probe may stop short of
    // the middle.
    for (const Node* puddle : player.All("DCV_Floor_Mud_?.png"))
        for (moves.push_back(0); puddle->tag() != Tag_Finished && moves.back() < 30; ++moves.back())
            player.Move(Player::Reach().nearest(puddle->position() - Dog_Vacuum_Grip.Probe));
    EXPECT_THAT(moves, ElementsAre(11, 8, 19));
    EXPECT_TRUE(player.View()->Is_Holding()) << "the stains are left";
}

TEST_F(Dog_Yard, The_House_Column_Scrolls_Inside_Its_Panel)
{
    ASSERT_TRUE(Reach(House_Style));
    // A long upward drag that starts on the column scrolls it, and must not count as a tap on the
    // button under the finger.
    player.Drag({1040, 100}, {1040, 450}, 0.4f);
    player.Wait(2);
    EXPECT_FALSE(Done()) << "a drag is no choice";

    // Two units below the top edge is still inside the button's box, but scrolling has moved that
    // strip out of the panel. The hit test must respect the panel and not just the box.
    player.Tap(Vec2{1040, Box_Of(Thumb(2)).top() - 2});
    EXPECT_FALSE(Done()) << "that part of the button is out of sight";
    player.Tap(Thumb(5));
    EXPECT_TRUE(player.Find("DCV_House_5.png"));
}

TEST_F(Dog_Yard, No_House_Can_Be_Chosen_Through_A_Popup)
{
    ASSERT_TRUE(Reach(House_Style));
    player.Back();
    player.Wait(1.5f);
    ASSERT_TRUE(Game.PopupOpen);
    // The button still lies under the popup, so the first house must remain after a tap at its
    // place.
    player.Tap(Thumb(2));
    EXPECT_TRUE(player.Find("DCV_House_1.png"));
}

TEST_F(Dog_Yard, Done_Waits_For_A_Choice_And_For_Its_Own_Flight)
{
    ASSERT_TRUE(Reach(House_Style));
    player.Tap(Thumb(2));
    player.Tap(Thumb(3));
    EXPECT_TRUE(player.Find("DCV_House_2.png")) << "the second choice came too soon";
    // Only 0.4 seconds after the choice, Done is still flying in. The tap must neither end the
    // step nor stop the flight, which is why its resting place is checked as well.
    player.Wait(0.4f);
    player.Tap(Done());
    player.Wait(2);
    EXPECT_EQ(player.View()->Step(), House_Style);
    EXPECT_EQ(Done()->position(), Vec2(50, 380));
}

TEST_F(Dog_Yard, After_Done_Nothing_Can_Be_Chosen_Until_The_Next_Step)
{
    // Waits 1.1 seconds so that Done has landed, and keeps its place, since the button can no
    // longer be looked up once it is gone. Then it taps that place and the next thumb in turn for
    // 1.5 seconds; only the first press may have an effect.
    const auto pressDoneAndKeepTapping = [this](int thumb) {
        player.Tap(Thumb(thumb));
        player.Wait(1.1f);
        const Vec2 done = Done()->position();
        for (const double start = player.Seconds(); player.Seconds() < start + 1.5;) {
            player.Tap(done);
            player.Tap(Thumb(thumb + 1));
        }
    };
    ASSERT_TRUE(Reach(House_Style));
    pressDoneAndKeepTapping(2);
    player.Wait(2);
    EXPECT_EQ(player.View()->Step(), Banner_Style);
    EXPECT_TRUE(player.Find("DCV_House_2.png"));
    EXPECT_FALSE(Done());

    // Thumb 7 stands for banner 2, so the taps on thumb 8 that follow would show as another banner
    // if they counted.
    pressDoneAndKeepTapping(7);
    player.Wait(2);
    EXPECT_EQ(player.View()->Step(), Sponge);
    EXPECT_TRUE(player.Find("DCV_House_Banner_2.png"));
    EXPECT_FALSE(Done());
}

TEST_F(Dog_Yard, The_Bowl_Keeps_Its_Food_Until_The_Puppy_Has_Eaten)
{
    ASSERT_TRUE(Reach(Feeding));
    EXPECT_EQ(Count_Solid("PCV_Soap_Foam.png") + Count_Solid("PCV_Water_Drop.png"), 0);
    EXPECT_EQ(player.Animal("Dog")->slotAlpha("Body_Dirt"), 0);
    player.Carry(player.Find("DCV_Bowl_Back.png"), {300, 100});
    player.Wait(0.6f);
    EXPECT_EQ(Count_Solid("DCV_Bowl_Food.png"), 18);

    // The food goes down in stages: 18 pieces when filled, 8 half a second after the bowl is set
    // down, and none 2.3 seconds later. From then on the bowl cannot be picked up.
    player.Carry(player.Find("DCV_Bowl_Back.png"), {784, 350});
    player.Wait(0.5f);
    EXPECT_EQ(Count_Solid("DCV_Bowl_Food.png"), 8);
    player.Wait(2.3f);
    EXPECT_EQ(Count_Solid("DCV_Bowl_Food.png"), 0);
    EXPECT_FALSE(player.Pick(player.Find("DCV_Bowl_Back.png")));
}

TEST_F(Dog_Yard, Each_Bone_Counts_Once_And_Thirty_End_The_Level)
{
    ASSERT_TRUE(player.Reach_Step("DogCleanup_View1", DogCleanup_View1::End, 0));
    const Node* bucket = player.Find("DCV_Bucket_Back.png");
    // A caught bone becomes a child of the bucket and sounds once, so equal counts mean that no
    // bone was taken twice. More than thirty is allowed, as some may still be in the air when the
    // last one needed is caught.
    EXPECT_GE(bucket->children().size(), 30u);
    EXPECT_EQ(bucket->children().size(), player.Count("sound", "DCV_Bone_Catch"));
    EXPECT_EQ(player.Bar_Percent(), 100);

    const Vec2 place = player.Animal("Dog")->position();
    player.Drag({200, 300}, {100, 300}, 0.1f);
    EXPECT_EQ(player.Animal("Dog")->position(), place);
}

TEST_F(Dog_Yard, Bones_Come_Faster_After_Every_Third_But_Never_Within_Half_A_Second)
{
    ASSERT_TRUE(player.Reach_Step("DogCleanup_View1", DogCleanup_View1::Catching, 0));
    // The bones that are already in the air were thrown at some unknown time.
    std::map<int, double> thrownAt;
    // Called again and again, this keeps the first time a bone was seen, because try_emplace
    // leaves an existing entry alone. Bones with another parent are no longer in the air and are
    // passed over.
    const auto look = [&](double seconds) {
        for (const Node* bone : player.All("DCV_Bone.png"))
            if (bone->parent() == player.View())
                thrownAt.try_emplace(bone->tag(), seconds);
    };
    // The mark of -1 stays with the bones already thrown, so that they can be dropped before the
    // gaps are measured.
    look(-1);
    for (const double start = player.Seconds(); player.Seconds() < start + 25; player.Frame())
        look(player.Seconds());
    std::erase_if(thrownAt, [](const auto& bone) { return bone.second < 0; });

    ASSERT_GE(thrownAt.size(), 25u) << "the last throws come every half second";
    for (const auto& [bone, seconds] : thrownAt) {
        // A bone without a recorded successor has no gap to check, and looking it up with brackets
        // would add a false entry at time zero.
        if (thrownAt.contains(bone + 1)) {
            // The division is between whole numbers, so the gap shrinks once per three bones: 2
            // seconds after bones 0 to 2, 1.7 after 3 to 5, and 0.5 from bone 15 on. Bones are
            // sampled once a frame, hence the small tolerance.
            EXPECT_NEAR(thrownAt[bone + 1] - seconds, std::max(2 - 0.3 * (bone / 3), 0.5), 0.02) << bone;
        }
    }
}

TEST_F(Dog_Yard, The_Bar_Counts_A_Bone_That_Is_Caught_While_It_Still_Rises)
{
    ASSERT_TRUE(player.Reach_Step("DogCleanup_View1", DogCleanup_View1::Catching, 0));
    // Bones still in the view, solid, and within 40 of height 320, whether they rise or fall.
    const auto atRim = [this] {
        auto bones = player.All("DCV_Bone.png");
        std::erase_if(bones, [this](const Node* bone) {
            return bone->parent() != player.View() || !Is_Solid(bone) || std::abs(bone->position().y - 320) > 40;
        });
        return bones;
    };
    // Parks the dog far to the left, so that it catches nothing while two bones come to the rim
    // together.
    player.Down({-500, 60});
    player.Move({-500, 60});
    ASSERT_TRUE(player.Wait_Until([&] { return atRim().size() == 2; }, 90));
    const std::size_t before = player.Count("sound", "DCV_Bone_Catch");
    for (const Node* bone : atRim())
        player.Move(bone->position());
    player.Move({-500, 60});
    player.Wait(0.1f);
    ASSERT_EQ(player.Count("sound", "DCV_Bone_Catch"), before + 2);
    // Each catch is worth a thirtieth: with 4 caught before, the bar must stand at 6 * 100 / 30 =
    // 20 percent.
    EXPECT_NEAR(player.Bar_Percent(), (before + 2) * 100.0 / 30, 0.01);
}

} // namespace
} // namespace plimbury::drive
