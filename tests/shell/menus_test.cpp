/*
 * Plays the real game through its loading, title and level list screens, and checks how remote
 * values set up that list. A Test_Player is given a made-up host, time is moved on with Wait, and
 * the trace of scenes and host calls is compared with what should have happened. The settings live
 * in the global Game, so tests of remote values create their player first, then call Firebase_Init
 * and read the result from Game. The timing of taps matters, because screens ignore them while
 * they settle.
 */
#include "platform/desktop/bitmap.h"
#include "shell/FIR_CONFIG.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// Remote value 0 holds the order of the levels and value 2 the flags that show them. These are
// well-formed examples from which the cases below are built.
const std::string In_Order = "1,2,3,4,5,6,7,8,9,10";
const std::string All_Shown = "true,true,true,true,true,true,true,true,true,true";
const std::vector<int> Every_Level{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

void Open_Level_List(Player& player)
{
    ASSERT_TRUE(Solve(player, {"LevelScreen"}));
    // The list takes no tap until it has settled: one after 1.7 s is ignored, one after 2.1 s
    // counts. Tests that tap a level should come through here.
    player.Wait(2.1f);
}

TEST(Loading, Takes_A_Minute_Without_An_Ad_And_Seconds_With_One)
{
    // Going back right at the start must not skip or stop the loading. The wait of 70 s outlasts
    // both cases, so a second event or a late one would show up.
    for (const auto& [adLoaded, event, seconds] : {std::tuple{false, "Above60", 62.6}, {true, "Below60", 8.0}}) {
        Test_Player player({.Host = {.interstitialLoaded = adLoaded}});
        player.Back();
        player.Wait(70);
        EXPECT_THAT(player.Texts("host", "firebaseEvent"), ElementsAre(EndsWith(event)));
        EXPECT_NEAR(player.Time_Of("scene", "MainScreen"), seconds, 0.02);
    }
}

TEST(Loading, Holds_For_Consent_Only_While_Online)
{
    Test_Player player({.Host = {.consent = false, .online = true}});
    player.Wait(30);
    EXPECT_TRUE(player.Find("0%"));
    // One second offline lets the bar move from 0% to 20%. Online again without consent it must
    // stop there, keeping what it gained, until consent arrives.
    player.Host().online = false;
    player.Wait(1);
    player.Host().online = true;
    player.Wait(10);
    EXPECT_TRUE(player.Find("20%"));
    player.Host().consent = true;
    player.Wait(4.1f);
    EXPECT_THAT(player.Texts("host", "firebaseEvent"), ElementsAre("firebaseEvent Below60"));
}

TEST(Remote_Values, Give_The_Shown_Levels_Or_The_Defaults)
{
    // Flags count only when they are exactly "true", so in "True, true,true ,true" just the fourth
    // does, and missing ones hide their levels. The order must start with ten different levels
    // from 1 to 10; "1,01" repeats a level. A broken order drops the flags as well: all ten levels
    // are shown although "true" alone would show one.
    const struct {
        std::string Order, Flags;
        std::vector<int> Shown;
    } cases[] = {
        {In_Order, "true,false,true", {1, 3}},
        {In_Order, "", {}},
        {In_Order, "True, true,true ,true", {4}},
        {"2,1,3,4,5,6,7,8,10,9", All_Shown, {2, 1, 3, 4, 5, 6, 7, 8, 10, 9}},
        {"3,1,2,4,5,6,7,8,9,10,11,", "true", {3}},
        {"\t3_,01,2,4,5,6,7,8,9,10", "true,true", {3, 1}},
        {In_Order, "true" + std::string(100000, ','), {1}},
        {"", "true", Every_Level},
        {"1,2,3", "true", Every_Level},
        {"1,1,3,4,5,6,7,8,9,10", "true", Every_Level},
        {"1,01,3,4,5,6,7,8,9,10", "true", Every_Level},
        {"0,1,2,3,4,5,6,7,8,9", "true", Every_Level},
        {"1,2,3,4,5,6,7,8,9,a", "true", Every_Level},
        {" " + In_Order, "true", Every_Level},
        {"\xE2\x88\x92" + In_Order, "true", Every_Level},
        {In_Order + ",10", "true", Every_Level},
        {In_Order + ",,12", "true", Every_Level},
        {"99999999999999999999999," + In_Order, "true", Every_Level},
        {"\xFF\xFE,\xC3", "\xFF", Every_Level},
        {std::string(100000, ','), "true", Every_Level},
    };
    for (const auto& [order, flags, shown] : cases) {
        const Test_Player player({.Host = {.remote = {{0, order}, {2, flags}}}});
        FIR_CONFIG().Firebase_Init();
        // Entry 0 of the table is not used, so the shown levels run from 1 to Total_Show_Lvl, and
        // a total of 0 gives an empty span. The message is cut to 40 characters because one order
        // is 100000 commas long.
        EXPECT_THAT(std::span(Game.Show_Lvl_Thumb).subspan(1, Game.Total_Show_Lvl), ElementsAreArray(shown))
            << order.substr(0, 40);
    }
}

TEST(Remote_Values, Change_A_Delay_Only_With_A_Number)
{
    // A leading number is enough, so " 2.5s" gives 2.5. Empty text, words, overflow, nan and
    // infinity leave the delay as it was.
    const std::pair<const char*, float> cases[] = {{"30", 30},   {" 2.5s", 2.5f}, {"", 7},        {"soon", 7},
                                                   {"1e999", 7}, {"nan", 7},      {"infinity", 7}};
    for (const auto& [text, seconds] : cases) {
        const Test_Player player({.Host = {.remote = {{3, text}, {4, "1"}}}});
        // This value must be set before Firebase_Init, as it is what an unusable text has to leave
        // in place. Value 4 is good in each case and must still be read after a bad value 3.
        Game.Full_AD_Delay = 7;
        FIR_CONFIG().Firebase_Init();
        EXPECT_EQ(Vec2(Game.Full_AD_Delay, Game.Banner_AD_Delay), Vec2(seconds, 1)) << text;
    }
}

TEST(Title_Screen, Leads_To_The_List_And_Back_And_Out_Of_The_Game)
{
    Test_Player player;
    Open_Level_List(player);
    player.Tap(player.Find("BT_Back_Button.png"));
    player.Wait(5);
    EXPECT_FALSE(player.Find("LD_Door_Open1.png")) << "the doors open only once";
    EXPECT_EQ(player.Count("host", "ShowAlertAD"), 2u);
    EXPECT_EQ(player.Count("host", "bannerAdTop"), 0u);

    player.Tap(player.Find("BT_privacy_policy.png"));
    player.Wait(1.1f);
    EXPECT_EQ(player.Count("log", "open "), 1u);

    player.Back();
    player.Wait(2.1f);
    // The exit popup is open by now, so neither the Play button behind it nor its empty suggestion
    // may lead anywhere. Play is tapped once more after BT_YES, when the game is already on its
    // way out.
    player.Tap(player.Find("MS_Play.png"));
    player.Tap(player.Find("LS_Exit_Thumb_0.png"));
    player.Wait(2);
    player.Tap(player.Find("BT_YES.png"));
    player.Tap(player.Find("MS_Play.png"));
    player.Wait(0.6f);
    EXPECT_THAT(player.Texts("scene"), ElementsAre("Loading_Screen", "MainScreen", "LevelScreen", "MainScreen"));
    EXPECT_EQ(player.Count("exit"), 1u);
}

TEST(Level_List, Follows_The_Remote_Order_And_Starts_One_Level_Once_It_Has_Settled)
{
    // The flags apply to 3, 1, 2 and 4 in that order, so 3, 1 and 4 are shown and 2 is hidden.
    // Level 1 takes the second place, at the point tapped below.
    Test_Player player(
        {.Host = {.online = true, .remote = {{0, "3,1,2,4,5,6,7,8,9,10"}, {2, "true,true,false,true"}}}});
    ASSERT_TRUE(Solve(player, {"LevelScreen"}));
    player.Wait(1.7f);
    player.Tap(Vec2{226, 159});
    EXPECT_EQ(Game.Selected_Level, On_Level_List);
    player.Wait(0.4f);
    EXPECT_THAT(Position_Of(player.Find("LS_Thumb_3.png")), IsAt(Vec2{216, 451}));
    EXPECT_THAT(Position_Of(player.Find("LS_Thumb_4.png")), IsAt(Vec2{516, 451}));
    EXPECT_FALSE(player.Find("LS_Thumb_2.png")->isVisible());

    player.Tap(Vec2{226, 159});
    const double tapped = player.Seconds();
    player.Wait(1.3f);
    // Level 3 is tapped while level 1 is about to start, and must neither replace it nor delay it
    // beyond 2 s after the first tap.
    player.Tap(Vec2{216, 451});
    player.Wait(2);
    EXPECT_NEAR(player.Time_Of("scene", "Cow_Cleanning_View") - tapped, 2, 0.03);
    // The value is the place in the list: level 1 stands second here.
    EXPECT_EQ(Game.Click_LVL, 2);
    EXPECT_EQ(player.Count("host", "interstitialAd"), 1u);
}

TEST(Level_List, Going_Back_Cancels_A_Level_That_Was_About_To_Start)
{
    // A chosen level starts 2 s after the tap, so the three waits go back early, midway and just
    // before it. No level may then be entered or marked as entered.
    for (const float wait : {0.5f, 1.2f, 1.8f}) {
        for (const bool byKey : {true, false}) {
            Test_Player player;
            Open_Level_List(player);
            player.Tap(player.Find("LS_Thumb_1.png"));
            player.Wait(wait);
            byKey ? player.Back() : player.Tap(player.Find("BT_Back_Button.png"));
            player.Wait(4);
            EXPECT_THAT(player.Texts("scene"), ElementsAre(_, _, "LevelScreen", "MainScreen"));
            EXPECT_THAT(Game.Enter_In_Level, Each(false));
        }
    }
}

// The frame is cleared to black, and no picture is that dark.
bool Has_Bare_Edge(const desktop::Bitmap& frame)
{
    const auto isBare = [&](int x, int y) {
        return frame.at(x, y).red + frame.at(x, y).green + frame.at(x, y).blue == 0;
    };
    return std::ranges::any_of(std::views::iota(0, frame.width), [&](int x) {
        // One walk along the width covers all four edges, with x scaled to a height for the sides.
        // In an 840 by 360 frame the last x, 839, gives y = 359, still inside. No row is skipped
        // as long as the frame is at least as wide as it is high.
        const int y = x * frame.height / frame.width;
        return isBare(x, 0) || isBare(x, frame.height - 1) || isBare(0, y) || isBare(frame.width - 1, y);
    });
}

TEST(Every_Screen, Fills_The_Widest_And_The_Tallest_Frame)
{
    // Their ratios of about 2.33 and 1.33 lie on either side of the 1.78 of a 1136 by 640 frame,
    // so one would bare the sides and the other the top or bottom.
    for (const Size frame : {Size{840, 360}, Size{512, 384}}) {
        Test_Player player({.Frame = frame});
        const auto check = [&](const char* screen) {
            ASSERT_TRUE(Solve(player, {screen}));
            player.Wait(2);
            EXPECT_FALSE(Has_Bare_Edge(player.Photograph())) << screen << " at " << PrintToString(frame);
        };
        player.Wanted_Level = 1;
        // One player walks through the screens in the order in which the game reaches them, so
        // keep that order. Level 1 is wanted because it opens the last one.
        for (const char* screen : {"Loading_Screen", "MainScreen", "LevelScreen", "Cow_Cleanning_View"})
            check(screen);
    }
}

} // namespace
} // namespace plimbury::drive
