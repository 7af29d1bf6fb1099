// The HUD of the title screen and of every level view: four buttons that fan out from a corner, the
// exit popup, the level-complete popup, the back key and the ad counters.
//
// Setting_Panel.cpp has the buttons, Exit_Popup.cpp and Level_Complete_Popup.cpp the popups.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// A round button's answer to a press: a little smaller, and back.
Action Button_Pulse();

class Setting_Panel : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Setting_Panel>(); }
    // Builds a HUD over a screen. Set Direction and IS_Print first.
    static Setting_Panel* Add_To(Node* screen);

    Setting_Panel();

    // The buttons hide while a tool is in hand.
    void Show_All_Btn() { Set_Buttons_Visible(true); }
    void Hide_All_Btn() { Set_Buttons_Visible(false); }
    // The title screen has no use for them.
    void Shrink_Buttons_Away();
    void Icon_Hide();
    Vec2 Setting_Btn_Position() const { return Setting_Btn->position(); }

    void Open_Exit_Popup();
    void Close_Exit_Popup();
    // Ends the level: logs it, clears the ads and opens the level-complete popup.
    void Level_Complete_Call();

    // The player has chosen a way out, so this scene must start no other.
    bool Is_Leaving() const { return Leaving; }
    bool Is_Exit_Open() const { return Exit_Open; }
    bool Is_Level_Complete() const { return LC_Open; }
    // The level-complete popup is open and takes touches.
    bool Awaits_Choice() const { return LC_Open && Touch_Listener && !Leaving; }

    // These switch the level-complete popup's touch handling.
    void Touch_Enable() { Touch_Listener = true; }
    void Touch_Disable() { Touch_Listener = false; }
    void Touch_Duration(float seconds);

    // ---- At hand for a screen that wants them; none does at present.
    static void Tap_Sound() { audio::play("Button_Press.mp3"); }
    static void Popup_false_Call() { Game.PopupOpen = false; }
    static void MoreAppsCall();
    void MoreApp();
    void MenuAnimation();
    void Enable_Next_Button();
    void Enable_Done_Btn();
    void Hide_box_Icon();
    void Hide_All_AD_Call();
    void Replace_LevelScreen();

private:
    // One for each suggested level: its picture, or that picture's "new" badge.
    using Suggestion_Row = std::array<Sprite*, 3>;

    void update(float seconds) override { Game.Count_Ad_Time(seconds); }
    void keyReleased(int keyCode) override;
    void cameToFront() override;
    Claim touchBegan(const Touch& touch) override;

    // ---- The buttons
    void Log_Level_Start() const;
    void Create_Buttons();
    Button* Add_Button(const std::string& picture, void (Setting_Panel::*action)());
    void Set_Buttons_Visible(bool visible);
    void Setting_Button_Action();
    void Open_Panel();
    void Level_btn_Action();
    void Music_Button_Action();
    void Sound_Button_Action();
    void Show_BannerAd_Dely();

    // ---- The suggestions, which both popups show
    void Generate_Random_View_Method();
    static Sprite* New_Frame_Animation(Sprite* thumb, float wait);
    void Show_Suggestions(const Suggestion_Row& thumbs, const Suggestion_Row& badges) const;
    static void Pop_In(const Suggestion_Row& thumbs, float scale);
    bool Can_Take_Suggestion(int slot) const;
    void Take_Suggestion(int slot);
    void Replace_Next_Level();
    Sprite* Add_Dim();

    // ---- The exit popup
    void Create_Exit_Popup();
    bool Can_Answer() const;
    void YesClick(Button& item);
    void NoClick(Button& item);
    void Exit_Level_Icon_Click(Button& thumb);
    void Replace_Sceen();
    void Put_Exit_Popup_Away();

    // ---- The level-complete popup
    void Create_LevelComplete_Popup();
    void Log_Print() const;
    void Open_LevelComplete_Popup();
    void Reveal_Rewards();
    void Take_Button(Sprite* button, const Action& then);
    static void Choose_Next_Level();
    static std::string View_Name();

    Layer* Btn_Layer;
    Sprite* Key_Delay_Node; // while it is busy, the back key and the thumbs wait
    Button *Sound_Btn, *Music_Btn, *Level_Btn, *Setting_Btn, *Next_Btn;
    Sprite *Done_Sprite, *Icon_Ad_Sprite;
    Vec2 Btn_Base_Pos, Btn_Step;
    bool Panel_Open = false, Menu_Toggle = false;

    std::array<int, 3> Suggest_Levels{}; // 0 where there is nothing to suggest
    int Suggest_Count = 0;               // the slots filled so far

    Sprite *Exit_Dim, *Exit_Board;
    MenuItem *Yes_Item, *No_Item;
    Suggestion_Row Exit_Thumbs, Exit_Badges;
    bool Exit_Open = false;

    Sprite *LC_Dim, *LC_Board, *LC_Aura, *LC_Level_Btn, *LC_Replay_Btn, *LC_Next_Btn;
    std::array<Sprite*, 3> LC_Stars;
    Suggestion_Row LC_Thumbs, LC_Badges;
    bool LC_Open = false;

    bool Touch_Listener = true, Leaving = false;
};

} // namespace plimbury
