// The HUD and the view template, under a view that has no story of its own.
#include "support/Playing.h"
#include "support/Scratch.h"

namespace plimbury::drive {
namespace {

// A level with one pickable sprite and no steps of its own. The using declarations make these
// members of Editing callable from the tests, which trigger level ends and scene changes directly
// instead of playing up to them.
struct Bare_View : Editing {
    static ScenePtr createScene() { return sceneOf<Bare_View>(); }
    // Static, because the constructor reads it: a test sets it first and then calls Start, which
    // builds a new view.
    static inline int Layout = 1;

    Bare_View() : Editing({.Direction = Layout, .IS_Print = true})
    {
        Icon = addSprite("PCV_Sponge_Thumb.png", {.at = {300, 300}});
        Add_Bar_And_Tool();
        Begin();
    }
    void On_Pick() override
    {
        if (Can_Pick(Icon))
            Click_Common_Action(Icon, {.Picture = "PCV_Sponge_Thumb.png"});
    }

    using Editing::Level_End, Editing::Next_View, Editing::Push_Close_Up, Editing::Return_To_Hub;
    Sprite* Icon;
};

struct Hud : Test {
    // Every level is the bare view.
    void Start(Options options = {})
    {
        // Destroying the old player first runs its check for missed assets before the next player
        // exists.
        player.reset();
        // Options without a level start level 1, while a given level such as 2 is kept.
        options.Level = std::max(options.Level, 1);
        player.emplace(options);
        First_View_Table table;
        table.fill(Bare_View::createScene);
        Set_Level_Table(table);
        // Forgetting the trace here makes later counts begin with the level itself. A count of two
        // scenes therefore means this level and exactly one scene after it.
        player->Forget_Trace();
        Start_Selected_Level();
        player->Wait(1.5f);
    }
    void SetUp() override
    {
        // The layout is static and outlives a test. The loop over the four corners leaves it at 5,
        // so it has to be put back before the first view is built.
        Bare_View::Layout = 1;
        Start();
    }

    // The cast is unchecked, so call this only while a Bare_View is on screen, not after a move to
    // the level list. It returns whichever view is running now, such as a close-up that was just
    // pushed.
    Bare_View& View() { return static_cast<Bare_View&>(player->Screen()); }
    void Press(const std::string& picture, float wait = 1)
    {
        // Nodes with an empty box are passed over, so a button that is present but not showing is
        // not tapped. A failed assertion leaves only this helper, and the calling test goes on.
        const Node* button = player->Find(picture, [](const Node* node) { return Box_Of(node).width > 0; });
        ASSERT_TRUE(button) << picture;
        player->Tap(button);
        player->Wait(wait);
    }
    void Open_Exit_Popup()
    {
        player->Back();
        player->Wait(2.1f);
    }
    void Complete_Level()
    {
        View().Level_End();
        player->Wait(1.5f);
    }
    std::vector<int> Suggestions() const
    {
        std::vector<int> levels;
        // The number starts after the 14 characters of "LS_Exit_Thumb_", and stoi stops at the
        // dot: "LS_Exit_Thumb_9.png" gives 9. An empty suggestion gives 0.
        for (const Node* thumb : player->All("LS_Exit_Thumb_*"))
            if (Box_Of(thumb).width > 0)
                levels.push_back(std::stoi(static_cast<const Sprite*>(thumb)->pictureName().substr(14)));
        return levels;
    }

    std::optional<Test_Player> player;
};

TEST_F(Hud, Fans_Out_From_The_Real_Corner)
{
    // Layouts 1 and 2 move the sound button 270 sideways from the corner, to x = 195 or 945.
    // Layouts 3 and 4 move it 270 down, from y = 480 to 210.
    const Vec2 soundPlaces[] = {{-75 + 270, 480}, {1215 - 270, 480}, {-75, 210}, {1215, 210}};
    for (Bare_View::Layout = 1; Bare_View::Layout <= 4; ++Bare_View::Layout) {
        Start({.Frame = {2340, 1080}});
        Press("BT_SETTING.png", 0.2f);
        // This press comes 0.2 s after the one that opens the fan and must not fold it again: the
        // sound button still reaches its place. The third press folds it back onto the settings
        // button.
        Press("BT_SETTING.png", 0.5f);
        const Node* sound = player->Find("BT_Sound_on.png");
        EXPECT_THAT(Position_Of(sound), IsAt(soundPlaces[Bare_View::Layout - 1]));
        Press("BT_SETTING.png", 1);
        EXPECT_THAT(Position_Of(sound), IsAt(Position_Of(player->Find("BT_SETTING.png"))));
    }
}

TEST_F(Hud, Switches_Survive_A_Restart)
{
    const Scratch_Folder data;
    Start({.Data = data.Path});
    // The settings button goes first because it brings out the other two. After the restart the
    // same switches are looked up by their "off" pictures, so the buttons must show the restored
    // state too.
    for (const char* button : {"BT_SETTING.png", "BT_Music_on.png", "BT_Sound_on.png"})
        Press(button);
    // Music goes down to 0 but effects only to 0.001. Pairing them in a Vec2 compares both at
    // once.
    EXPECT_EQ(Vec2(player->Music_Volume, player->Effects_Volume), Vec2(0, 0.001));

    Start({.Data = data.Path});
    EXPECT_EQ(Vec2(player->Music_Volume, player->Effects_Volume), Vec2(0, 0.001));
    for (const char* button : {"BT_SETTING.png", "BT_Music_off.png", "BT_Sound_off.png"})
        Press(button);
    EXPECT_EQ(Vec2(player->Music_Volume, player->Effects_Volume), Vec2(0.7, 1));
}

TEST_F(Hud, Calls_The_Ads_In_Order)
{
    constexpr const char *noBox = "rectangleBannerHide", *noBanner = "hideBanner", *banner = "bannerAdTop";
    // Returns the host calls made since the last time and then clears the trace, so each
    // expectation below covers only the step just before it.
    const auto calls = [this] {
        const auto texts = player->Texts("host");
        player->Forget_Trace();
        return texts;
    };
    EXPECT_THAT(calls(), ElementsAre(noBox, noBanner, noBox, banner));
    Press("BT_SETTING.png");
    Press("BT_Level.png");
    EXPECT_THAT(calls(), ElementsAre(noBanner, "showRectangleBanner 4", noBanner));
    Press("BT_NO.png", 1.6f);
    EXPECT_THAT(calls(), ElementsAre(noBox, noBox, noBox, banner));
    Complete_Level();
    EXPECT_THAT(calls(), ElementsAre(noBox, noBox, noBanner, noBanner));

    // Remote value 4 sets the banner delay. Start waits only 1.5 s for the level, far less than
    // 60, so no banner may have been asked for yet.
    Start({.Host = {.remote = {{4, "60"}}}});
    EXPECT_THAT(calls(), Not(Contains(banner)));
}

TEST_F(Hud, An_Interstitial_Needs_The_Network_And_Its_Delay_And_Skips_The_Fade)
{
    // Start has already waited 1.5 s, so a delay of 1 has run out and one of 100 has not. The
    // first case has no delay to wait for and fails on the network alone.
    const struct {
        bool Online;
        float Delay;
        bool Shown;
    } cases[] = {{false, 0, false}, {true, 1, true}, {true, 100, false}};
    for (const auto& [online, delay, shown] : cases) {
        Start();
        player->Host().online = online;
        Game.Full_AD_Delay = delay;
        View().Next_View(Bare_View::createScene);
        player->Wait(0.1f);
        EXPECT_EQ(player->Count("host", "interstitialAd"), shown);
        // After 0.1 s a fade would still be running, so its absence shows that the ad took its
        // place. The counter is back below 1 only when an ad was shown.
        EXPECT_EQ(director().isInTransition(), !shown);
        EXPECT_EQ(Game.Full_Ad_CNT < 1, shown);
    }
}

TEST_F(Hud, Suggests_New_Levels_First_And_Others_After_Each_Close)
{
    Start({.Level = 2});
    Open_Exit_Popup();
    EXPECT_THAT(Suggestions(), ElementsAre(1, 3, 4));
    EXPECT_EQ(std::ranges::count_if(player->All("LS_New_*"), &Node::isVisible), 3);

    // With only level 9 still unplayed, it must take the first place. The other two are not fixed,
    // so the matchers say what they may not be: the current level 2, level 9 again, certain
    // earlier suggestions, or each other.
    Game.Enter_In_Level.fill(true);
    Game.Enter_In_Level[9] = false;
    Press("BT_NO.png", 2.1f);
    Open_Exit_Popup();
    EXPECT_THAT(Suggestions(), ElementsAre(9, Not(AnyOf(2, 3, 4, 9)), Not(AnyOf(2, 4, 9, Suggestions().at(1)))));
    EXPECT_EQ(std::ranges::count_if(player->All("LS_New_*"), &Node::isVisible), 1);

    Press("LS_Exit_Thumb_9.png", 1.1f);
    // The events are named after levels 2 and 9 even though both run the bare view, so they prove
    // which level was started.
    EXPECT_THAT(player->Texts("event"), ElementsAre("Horse_View_Start", "CatKitchen_Cleanup_View_Start"));
    EXPECT_EQ(Game.Click_LVL, 9);
}

TEST_F(Hud, An_Empty_Suggestion_Takes_No_Tap)
{
    // Only levels 1 and 2 are shown. Level 1 is being played, which leaves 2 as the one suggestion
    // and two empty places. The single restart must come from the replay button, not from the tap
    // on an empty place.
    Start({.Host = {.remote = {{0, "1,2,3,4,5,6,7,8,9,10"}, {2, "true,true"}}}});
    Complete_Level();
    EXPECT_THAT(Suggestions(), ElementsAre(2, 0, 0));
    Press("LS_Exit_Thumb_0.png", 2);
    Press("BT_LC_Replay.png");
    EXPECT_EQ(player->Count("event", "Cow_Cleanning_View_Start"), 2u);
}

TEST_F(Hud, Next_Follows_The_Display_Order_And_Wraps)
{
    // Flags go by position in the order, so "true,false,true" over 3,1,2 shows 3 and 2. Next leads
    // from 3 to 2, wraps from 2 to 3, and goes to the first shown level from 7, which is not
    // shown. With no level shown it goes to 1.
    const struct {
        const char* Flags;
        int From, To;
    } cases[] = {{"true,false,true", 3, 2}, {"true,false,true", 2, 3}, {"true,false,true", 7, 3}, {"", 5, 1}};
    for (const auto& [flags, from, to] : cases) {
        Start({.Level = from, .Host = {.remote = {{0, "3,1,2,4,5,6,7,8,9,10"}, {2, flags}}}});
        Complete_Level();
        Press("BT_LC_Next.png");
        EXPECT_EQ(Game.Selected_Level, to);
        EXPECT_EQ(player->Count("scene"), 2u);
    }
}

TEST_F(Hud, The_List_Asks_For_A_Rating_From_The_Third_Play_On)
{
    // The count runs on across the rounds: nothing after two plays, one request after the third
    // and a second after the fourth. Solve then starts the next play from the list.
    for (const std::size_t requests : {0, 0, 1, 2}) {
        Complete_Level();
        Press("BT_LC_Level.png");
        EXPECT_EQ(player->Count("host", "Review_Popup"), requests);
        ASSERT_TRUE(Solve(*player, {"Bare_View"}));
    }
}

TEST_F(Hud, A_Finished_Step_Takes_No_Pick_And_Finishes_Once)
{
    View().Finish_Step(0.5f);
    player->Wait(0.3f);
    // A second finish, made 0.3 s into the first, must be ignored. Were it accepted, it would come
    // due at 0.8 s and move the step on to 2 within the last wait.
    View().Finish_Step(0.5f);
    EXPECT_FALSE(player->Pick(View().Icon));
    player->Wait(0.2f);
    EXPECT_EQ(View().Step(), 1);
    EXPECT_TRUE(player->Pick(View().Icon));
    player->Wait(1);
    EXPECT_EQ(View().Step(), 1);
}

TEST_F(Hud, The_Level_Complete_Popup_Puts_The_Exit_Popup_Away)
{
    // The exit popup is caught both fully open and in the frame where it starts to close. Going
    // back afterwards must neither revive it nor close the level complete popup.
    for (const bool isClosing : {false, true}) {
        Start();
        Open_Exit_Popup();
        if (isClosing)
            Press("BT_NO.png", 0);
        Complete_Level();
        player->Back();
        EXPECT_TRUE(Game.PopupOpen);
        EXPECT_EQ(Box_Of(player->Find("BT_EXIT_POPUP.png")).width, 0);
        Press("BT_LC_Replay.png");
        EXPECT_EQ(player->Count("scene"), 2u);
    }
}

TEST_F(Hud, An_Uncovered_Scene_Follows_Its_Own_Popup)
{
    View().Push_Close_Up(Bare_View::createScene);
    player->Wait(2);
    Open_Exit_Popup();
    // View() now means the close-up, which is left with its popup open. The hub below never opened
    // one, so its icon must take a pick.
    View().Return_To_Hub();
    player->Frame();
    EXPECT_TRUE(player->Pick(View().Icon));
    player->Up();

    Open_Exit_Popup();
    View().Push_Close_Up(Bare_View::createScene);
    player->Wait(2);
    // The open flag is global while a popup belongs to its scene. It has to be false over the
    // close-up and match the hub's popup again after the return, or BT_YES could not be pressed.
    EXPECT_FALSE(Game.PopupOpen);
    View().Return_To_Hub();
    player->Frame();
    Press("BT_YES.png");
    EXPECT_EQ(player->Screen_Name(), "LevelScreen");
}

TEST_F(Hud, A_Level_Leaves_No_Sound_Or_Ad_Behind_On_The_List)
{
    Press("BT_SETTING.png");
    Open_Exit_Popup();
    Press("BT_YES.png", 0.3f);
    Press("BT_Level.png", 0); // its popup would open during the fade
    // The loop starts while the level is being left. The count of 1 below proves that it did play,
    // so the empty list of looping sounds means it was stopped.
    View().run(after(0.6f, call([] { audio::loop("CCV_Cow_walk.mp3"); })));
    player->Wait(2);
    EXPECT_EQ(player->Screen_Name(), "LevelScreen");
    EXPECT_EQ(player->Count("sound", "CCV_Cow_walk.mp3"), 1u);
    EXPECT_THAT(player->Looping_Sounds, IsEmpty());
    EXPECT_GT(player->Time_Of("host", "rectangleBannerHide"), player->Time_Of("host", "showRectangleBanner"));
}

TEST_F(Hud, Once_A_Way_Out_Is_Taken_There_Is_No_Other)
{
    for (const char* wayOut : {"BT_YES.png", "LS_Exit_Thumb_2.png"}) {
        Start();
        Open_Exit_Popup();
        Press(wayOut, 0.1f);
        // From here on, each call is another way to leave, made while the first is under way. One
        // extra scene and no event ending in "_End" show that they were all refused.
        Press("BT_YES.png", 0);
        View().Level_End();
        View().Next_View(Bare_View::createScene);
        View().Push_Close_Up(Bare_View::createScene);
        View().Return_To_Hub();
        player->Wait(4);
        EXPECT_EQ(player->Count("scene"), 2u) << wayOut;
        EXPECT_THAT(player->Texts("event"), Not(Contains(EndsWith("_End"))));
    }

    Start();
    Complete_Level();
    Press("BT_LC_Level.png", 0);
    Press("BT_LC_Next.png", 2);
    EXPECT_THAT(player->Texts("scene"), ElementsAre("Bare_View", "LevelScreen"));
}

} // namespace
} // namespace plimbury::drive
