/*
 * Plays the whole game twice, offline in the built-in order and online in an order set by remote
 * values. Both runs go through Play_All_Ten, which solves a level, notes its number and taps the
 * next button. The trace then shows which scenes appeared and when ads were asked for.
 */
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// From launch, through the first level on the list and on by the next button. Returns the levels played.
std::vector<int> Play_All_Ten(Player& player)
{
    std::vector<int> played;
    // A level that cannot be solved ends the loop, and the short list then fails the caller's
    // comparison.
    while (played.size() < Total_Level && Solve(player)) {
        played.push_back(Game.Selected_Level);
        EXPECT_THAT(player.Looping_Sounds, IsEmpty()) << "after level " << played.back();
        player.Tap(player.Find("BT_LC_Next.png"));
        player.Wait(1);
    }
    return played;
}

TEST(Whole_Game, Plays_Through_Offline)
{
    Test_Player player;
    EXPECT_THAT(Play_All_Ten(player), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // The next button was tapped after the tenth level too; this is the screen it leads to.
    EXPECT_EQ(player.Screen_Name(), "Cow_Cleanning_View");
    EXPECT_EQ(player.Count("host", "interstitialAd"), 0u);

    const std::vector<std::string> scenes = player.Texts("scene");
    EXPECT_THAT(std::set(scenes.begin(), scenes.end()), SizeIs(25 + 3)) << "every view and the three menus";
}

TEST(Whole_Game, Plays_Through_Online_In_The_Remote_Order_With_Paced_Ads)
{
    const std::map<int, std::string> remote = {
        {0, "9,4,10,1,7,2,8,5,3,6"}, {2, "true,true,true,true,true,true,true,true,true,true"}, {3, "45"}, {4, "120"}};
    Test_Player player({.Frame = {2340, 1080}, .Seed = 2, .Host = {.online = true, .remote = remote}});
    EXPECT_THAT(Play_All_Ten(player), ElementsAre(9, 4, 10, 1, 7, 2, 8, 5, 3, 6));

    // Starting at -45 lets the first ad come at any time.
    double lastInterstitial = -45;
    for (const auto& [seconds, kind, text] : player.Trace()) {
        // The ad clocks run double during a fade, when two HUDs count.
        if (text == "interstitialAd") {
            // The exchange hands back the previous time and stores this one: ads at 50 s and 96 s
            // give 46, which passes.
            EXPECT_GT(seconds - std::exchange(lastInterstitial, seconds), 42);
        } else if (text == "bannerAdTop") {
            EXPECT_GT(seconds, 115);
        }
    }
    // Without these counts a run with no ads would pass the loop above.
    EXPECT_GE(player.Count("host", "interstitialAd"), 10u);
    EXPECT_GE(player.Count("host", "bannerAdTop"), 10u);
}

} // namespace
} // namespace plimbury::drive
