/*
 * Solves each level from start to finish, once in every frame shape and again after random input,
 * so a level that can get stuck fails here whatever its own tests cover.
 */
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// With one level on the list, no way out of it leads to another.
desktop::StandInHost::Answers Showing_Only(int level)
{
    // Commas skip the levels before it: level 3 gives ",,true".
    return {.remote = {{0, "1,2,3,4,5,6,7,8,9,10"}, {2, std::string(level - 1, ',') + "true"}}};
}

struct Every_Level : TestWithParam<int> {};

TEST_P(Every_Level, Plays_To_Its_End_In_Every_Frame_Shape)
{
    for (const Size frame : Frame_Shapes) {
        SCOPED_TRACE(PrintToString(frame));
        Test_Player player({.Frame = frame, .Level = GetParam()});
        ASSERT_TRUE(Solve(player)) << "stuck in " << player.Screen_Name();

        ASSERT_THAT(player.Texts("screen"), ElementsAre(EndsWith("_Screen")));
        // Cutting at the last underscore leaves the name that the start and end events must carry.
        const std::string screen = player.Texts("screen").front(), name = screen.substr(0, screen.rfind('_'));
        EXPECT_THAT(player.Texts("event"), ElementsAre(name + "_Start", name + "_End"));
    }
}

TEST_P(Every_Level, Still_Ends_After_The_Monkey)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 1 to 3 use shapes 1, 2 and 0, with one, two and three minutes of random play.
        Test_Player player(
            {.Frame = Frame_Shapes[seed % 3], .Seed = seed, .Level = GetParam(), .Host = Showing_Only(GetParam())});
        Monkey(player, 60 * static_cast<float>(seed), seed);
        EXPECT_TRUE(Solve(player)) << "stuck in " << player.Screen_Name();
    }
}

// The end of Range is exclusive, hence the one added.
INSTANTIATE_TEST_SUITE_P(Levels, Every_Level, Range(1, Total_Level + 1), PrintToStringParamName());

} // namespace
} // namespace plimbury::drive
