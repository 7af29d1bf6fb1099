/*
 * Plays the sheep level on a simulated player: leaves fall, the vacuum blows them off, the coat is
 * cleared and washed, and the wool is gathered. Reach brings the level to a step and the tests
 * then act by hand. The fixture looks up the sheep, the vacuum and the floor leaves once and keeps
 * plain pointers to them, which belong to the player's scene.
 */
#include "levels/sheep/Sheep_Cleanup_View.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

using enum Sheep_Cleanup_View::Steps;

struct Sheep_Pen : Test {
    bool Reach(int step) { return player.Reach_Step("Sheep_Cleanup_View", step); }
    std::size_t Count_Solid(const std::string& pattern) const
    {
        return std::ranges::count_if(player.All(pattern), Is_Solid);
    }
    // One puff of the vacuum in hand, with the finger inside the window.
    void Blow_At(const Node* leaf) { player.Move(Player::Reach().nearest(leaf->position() - Leaf_Vacuum_Grip.Probe)); }

    // First in the list because the members below are looked up in it as they are constructed.
    Test_Player player{{.Level = 6}};
    const Skeleton* sheep = player.Animal("Front_Sheep");
    const Node* vacuum = player.Find(Leaf_Vacuum_Grip.Picture);
    const std::vector<const Node*> leaves = player.All("SHCV_Floor_Leavs_?.png");
};

TEST_F(Sheep_Pen, Leaves_Settle_Behind_The_Running_Sheep)
{
    player.Wait(3.1f);
    // The one leaf lying after 3.1 s is the last of the list, so the floor fills from that end.
    EXPECT_EQ(Count_Solid("SHCV_Floor_Leavs_?.png"), 1u);
    EXPECT_TRUE(leaves.back()->isVisible());

    ASSERT_TRUE(Reach(Vacuum));
    EXPECT_EQ(Count_Solid("SHCV_Floor_Leavs_?.png"), 21u);
    // The 21 leaves share three drop sounds and do not play one each.
    EXPECT_EQ(player.Count("sound", "SHCV_Leaf_Drop_SFX"), 3u);
    EXPECT_NEAR(player.Time_Of("step", "0"), 10.6, 0.05);
}

TEST_F(Sheep_Pen, A_Leaf_Is_Blown_Along_Until_It_Reaches_The_Edge)
{
    // Leaf numbers count from 1, so leaf 16 is leaves[15]. Puffs is how many it takes until that
    // leaf is gone.
    constexpr struct {
        int Leaf, Puffs;
    } cases[] = {{1, 1}, {4, 1}, {2, 6}, {15, 1}, {16, 2}};

    ASSERT_TRUE(Reach(Vacuum));
    ASSERT_TRUE(player.Pick(vacuum));
    for (const auto [number, puffs] : cases) {
        const Node* leaf = leaves[number - 1];
        for (int puff = 0; puff < puffs; ++puff) {
            // Checked before every puff, so a leaf that flies off too early fails as well as one
            // that stays.
            EXPECT_TRUE(Is_Untouched(leaf)) << number;
            Blow_At(leaf);
            player.Wait(0.55f);
        }
        EXPECT_FALSE(Is_Untouched(leaf) || leaf->isVisible()) << number;
    }
    // Each puff also thins the dust by 5. The cases add up to 1 + 1 + 6 + 1 + 2 = 11 puffs, which
    // leaves 255 - 55 = 200.
    EXPECT_EQ(player.Find("SHCV_Floor_Dust.png")->opacity(), 255 - 11 * 5);
}

TEST_F(Sheep_Pen, Letting_Go_Before_The_Last_Leaf_Lands_Leaves_No_Hint_Behind)
{
    const auto lastIsInAir = [this] {
        const Node* last = First_Of(leaves, Is_Untouched);
        // The count is tested first, so last is not followed when no untouched leaf remains.
        return std::ranges::count_if(leaves, Is_Untouched) == 1 && last->isBusy() && last->position().x < 100;
    };
    ASSERT_TRUE(Reach(Vacuum));
    ASSERT_TRUE(player.Follow([this] { Take_A_Turn(player); }, lastIsInAir, 100));
    // If the vacuum had already been put down, Up would do nothing and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(player.View()->Is_Holding());
    player.Up();

    player.Wait(3);
    EXPECT_EQ(player.View()->Step(), Walk_In);
    EXPECT_FALSE(player.Sees_Hand());
}

TEST_F(Sheep_Pen, What_Misses_The_Bucket_Returns_To_The_Coat)
{
    constexpr struct {
        Sheep_Cleanup_View::Steps Step;
        // The coat leaf keeps its own picture in the bucket, while a tuft of cotton turns into a
        // basket picture. The moods differ too: only the cotton changes the sheep's clip between a
        // miss and a landing.
        const char *Picture, *Slot, *In_Bucket, *Mood_After_Miss, *Mood_After_Landing;
    } cases[] = {{Coat_Leaves, "SHCV_BodyLeaf_3.png", "Leaf_3", "SHCV_BodyLeaf_3.png", "Sad", "Sad"},
                 {Cotton, "SHCV_Body_Cotton_7.png", "Cotton_7", "SHCV_Basket_Wool.png", "Irrited", "Happy"}};

    for (const auto& [step, picture, slot, inBucket, afterMiss, afterLanding] : cases) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Reach(step));
        // Taken once, before the first drag. The second drag presses the same point, which shows
        // that what came back can be picked again.
        const Vec2 onCoat = player.Find(picture)->position() - Vec2{0, 10};
        player.Drag(onCoat, {900, 400}, 0.2f);
        // The slot is empty while the piece is in the air and fills again only when it has flown
        // back.
        EXPECT_EQ(sheep->slotAlpha(slot), 0);
        player.Wait(0.6f);
        EXPECT_EQ(sheep->slotAlpha(slot), 1);
        EXPECT_EQ(Count_Solid(inBucket), 0u);
        EXPECT_EQ(sheep->clipName(), afterMiss);

        player.Drag(onCoat, {300, 100}, 0.2f);
        player.Wait(0.6f);
        EXPECT_EQ(sheep->slotAlpha(slot), 0);
        EXPECT_EQ(Count_Solid(inBucket), 1u);
        EXPECT_EQ(sheep->clipName(), afterLanding);
    }
}

TEST_F(Sheep_Pen, Seven_Tufts_From_A_Clean_Sheep_End_The_Level)
{
    ASSERT_TRUE(Reach(Shower));
    // The foam is complete and the dirt already gone before any water runs.
    EXPECT_EQ(Count_Solid("PCV_Soap_Foam.png"), 86u);
    for (const std::string_view slot : Sheep_Dirt)
        EXPECT_EQ(sheep->slotAlpha(slot), 0) << slot;

    ASSERT_TRUE(Solve(player));
    for (int tuft = 1; tuft <= 9; ++tuft)
        EXPECT_EQ(sheep->slotAlpha(Numbered("Cotton_", tuft, "")), tuft == 6 || tuft == 9 ? 1 : 0) << tuft;
    EXPECT_EQ(Count_Solid("SHCV_Basket_Wool.png"), 7u);
    EXPECT_EQ(Count_Solid("SHCV_BodyLeaf_?.png") + Count_Solid("PCV_Water_Drop.png"), 0u);
    EXPECT_NEAR(player.Time_Of("event", "Sheep_Cleanup_View_End") - player.Time_Of("step", "8"), 7.1, 0.05);
}

} // namespace
} // namespace plimbury::drive
