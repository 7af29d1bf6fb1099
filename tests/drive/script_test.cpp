/*
 * Runs short scripts against a test player and compares their printed traces, to show that a run
 * depends on nothing but script and seed, and that errors name their line.
 */
#include "drive/Script.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

std::string Trace_Of(const std::string& script, std::uint32_t seed)
{
    std::istringstream in(script);
    std::ostringstream out;
    Test_Player player({.Seed = seed, .Level = 1, .Echo = &out});
    EXPECT_TRUE(Run_Script(player, in, out, seed));
    return out.str();
}

TEST(Script, The_Same_Seed_Gives_The_Same_Run)
{
    const std::string script =
        "wait 3\ndrag 481 372 683 140 0.4  # a tuft\nsolve Cow_Cleanning_View 5\nmonkey 20\ntree\n";
    const std::string trace = Trace_Of(script, 5);
    // Pins one real event, so that the comparisons below cannot pass on two empty traces.
    EXPECT_THAT(trace, HasSubstr("3.43 sound HCV_Dustbin_SFX.mp3\n"));
    EXPECT_EQ(trace, Trace_Of(script, 5));
    EXPECT_NE(trace, Trace_Of(script, 6));
}

TEST(Script, A_Bad_Line_Is_Named)
{
    // The leading line break puts the bad line second, which shows that blank lines are counted.
    for (const std::string line : {"hop", "wait", "wait -1", "tap 1 two", "back 3"})
        EXPECT_THAT([&] { Trace_Of("\n" + line, 1); }, ThrowsMessage<Bad_Script>("line 2: " + line));
}

} // namespace
} // namespace plimbury::drive
