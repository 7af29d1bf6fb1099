/*
 * Checks what the app works out and stores when it starts: the scale and gaps for several frame
 * sizes, and the settings of a first run, which a second start must leave alone.
 */
#include "app/Start_Up.h"
#include "support/Playing.h"
#include "support/Stage.h"

namespace plimbury::drive {
namespace {

// The expected values follow from a 1136 x 640 design fitted into the frame. At 2340 x 1080 the
// height decides: 1080 / 640 = 1.6875, so the frame is 1386.67 units wide, the gap on each side is
// 250.67 / 2 = 125.33 and the scale is 1136 / 1386.67 = 0.8192.
TEST(Start_Up, Measures_The_Frame)
{
    const struct {
        Size Frame;
        Vec2 Scale, Gap;
    } cases[] = {
        {{2340, 1080}, {0.8192, 1}, {125.33, 0}},
        {{1920, 1080}, {0.9984, 1}, {0.89, 0}},
        {{1136, 640}, {1, 1}, {0, 0}},
        {{1024, 768}, {1, 0.7512}, {0, 106}},
    };
    for (const auto& [frame, scale, gap] : cases) {
        const Test_Player player({.Frame = frame});
        EXPECT_LT((Game.Max_Scale() - scale).length(), 0.0001f);
        EXPECT_THAT(Vec2(Game.Max_Gap_WIDTH, Game.Max_Gap_HEIGHT), IsAt(gap));
    }
}

struct Counting_Settings : Settings {
    void flush() override { Keys_At_Flush.push_back(values.size()); }
    std::vector<std::size_t> Keys_At_Flush;
};

using First_Run = Stage;

TEST_F(First_Run, Writes_Its_Keys_One_By_One_And_Only_Once)
{
    const auto settings = std::make_shared<Counting_Settings>();
    services().settings = settings;
    plimbury_app_init(nullptr);
    Application::current()->launch();
    // The flushes saw 1, 2, 3 and so on up to 75 keys, so each key was flushed before the next was
    // added.
    EXPECT_TRUE(std::ranges::equal(settings->Keys_At_Flush, std::views::iota(1u, 76u)));
    for (const char* key : {"First_Time", "SoundOn", "MusicOn", "Dress_Item_Lock_1_1", "Dress_Item_Lock_6_12"})
        EXPECT_TRUE(settings->get(key)) << key;

    // A changed value shows whether the second start writes the defaults again.
    settings->set("SoundOn", false);
    plimbury_app_init(nullptr);
    Application::current()->launch();
    EXPECT_THAT(settings->Keys_At_Flush, SizeIs(75));
    EXPECT_FALSE(settings->get("SoundOn"));
}

} // namespace
} // namespace plimbury::drive
