/*
 * Runs the controls laid over a screen: the row of setting buttons, the exit and level-complete
 * popups, the back key and the ads around them. The constructor reads Game.Selected_Level and
 * Game.Direction, so a screen sets both before it calls Add_To. Three things keep actions from
 * overlapping: Game.PopupOpen blocks the row while a popup is up, isBusy() blocks a button that is
 * still moving, and the global input switch covers longer animations.
 */
#include "shell/Setting_Panel.h"

#include "app/state/Switches.h"
#include "bridge/Analytics.h"
#include "bridge/BridgeClass.h"
#include "bridge/Veltrix.h"
#include "shell/Effects.h"
#include "shell/LevelScreen.h"

#include <fmt/core.h>

namespace plimbury {
namespace {

// The levels' names in the analytics.
constexpr const char* View_Names[Total_Level] = {
    "Cow_Cleanning_View",      "Horse_View",         "Pig_Cleanup_View", "Honey_View",
    "DogCleanup_View",         "Sheep_Cleanup_View", "Hen_Cleanup_View", "LionCleanup_View",
    "CatKitchen_Cleanup_View", "Crocodile_View",
};

struct Layout {
    Vec2 Btn_Base_Pos, Btn_Step, Next_Btn_Pos, Icon_Ad_Pos;
};

// Gives the home of the button row and the step from one button to the next: 1 and 2 run inwards
// from the left and right edge, 3 and 4 run down from them. With no gaps, direction 2 starts at
// (1090, 480) and steps by -90, so the places lie at x 1000, 910 and 820. An unknown direction
// yields all zeros.
Layout Layout_For(int direction)
{
    const float gap = Game.Max_Gap_WIDTH;
    const auto Btn_Row_Y = static_cast<float>(0.8 * Game.Max_Gap_HEIGHT + 480);
    const Vec2 left{std::trunc(50 - gap), std::trunc(Btn_Row_Y)}, right{std::trunc(gap + 1090), std::trunc(Btn_Row_Y)};
    switch (direction) {
    case 1:
        return {left, {90, 0}, {0.5f * gap + 1100, Btn_Row_Y}, {565, 900}};
    case 2:
        return {right, {-90, 0}, {gap + 1100, Btn_Row_Y - 90}, {85, 900}};
    case 3:
        return {left, {0, -90}, {0.5f * gap + 1100, Btn_Row_Y}, {565, 900}};
    case 4:
        return {right, {0, -90}, {gap + 1010, Btn_Row_Y}, {85, 900}};
    default:
        return {};
    }
}

const char* Music_Picture()
{
    return Is_On(Music_Switch) ? "BT_Music_on.png" : "BT_Music_off.png";
}

const char* Sound_Picture()
{
    return Is_On(Sound_Switch) ? "BT_Sound_on.png" : "BT_Sound_off.png";
}

} // namespace

Action Button_Pulse()
{
    return Pulse(0.15f, Item_Scale - 0.1f, Item_Scale);
}

Setting_Panel* Setting_Panel::Add_To(Node* screen)
{
    // The inverse scale cancels the stretch of the parent screen: against 1.25 it is 0.8.
    // Btn_Layer puts the stretch back for the buttons and popups, while the icon ad hangs directly
    // on the panel and goes without it.
    return screen->add<Setting_Panel>({.scale = {1 / Game.Max_ScaleX, 1 / Game.Max_ScaleY}, .z = 3});
}

Setting_Panel::Setting_Panel()
{
    BridgeClass::Hide_Banner_Box_Ad();
    BridgeClass::Hide_Icon_Ad();
    Game.PopupOpen = false;

    audio::stopEffects();
    if (Game.Selected_Level >= 1)
        audio::playMusic("Playarea_BG_Music.mp3", false);
    Apply_Music_Switch();

    Generate_Random_View_Method();
    Log_Level_Start();

    // Btn_Layer has to exist before the three Create calls, which add their nodes to it.
    Btn_Layer = add<Layer>({.scale = Game.Max_Scale()});
    Key_Delay_Node = Btn_Layer->addSprite();
    Create_Buttons();
    Create_Exit_Popup();
    Create_LevelComplete_Popup();

    setUpdating(true);
    schedule(&Setting_Panel::Show_BannerAd_Dely, 1);
}

// Empty for the title screen, the level list and any other number outside 1 to Total_Level, so the
// table is never read out of range.
std::string Setting_Panel::View_Name()
{
    const bool isLevel = Game.Selected_Level >= 1 && Game.Selected_Level <= Total_Level;
    return isLevel ? View_Names[Game.Selected_Level - 1] : "";
}

void Setting_Panel::Log_Level_Start() const
{
    if (Game.IS_Print && Game.Selected_Level >= 1) {
        Analytics::Set_Current_Screen(View_Name() + "_Screen", View_Name() + "_Screen");
        Analytics::Log_Event(View_Name() + "_Start");
    }
    // Cleared whether or not anything was logged: the flag is good for one panel, and the next
    // start is logged only if it is set again.
    Game.IS_Print = false;
}

void Setting_Panel::Create_Buttons()
{
    const Layout layout = Layout_For(Game.Direction);
    Btn_Base_Pos = layout.Btn_Base_Pos;
    Btn_Step = layout.Btn_Step;

    Sound_Btn = Add_Button(Sound_Picture(), &Setting_Panel::Sound_Button_Action);
    Music_Btn = Add_Button(Music_Picture(), &Setting_Panel::Music_Button_Action);
    Level_Btn = Add_Button("BT_Level.png", &Setting_Panel::Level_btn_Action);
    Setting_Btn = Add_Button("BT_SETTING.png", &Setting_Panel::Setting_Button_Action);
    for (Button* button : {Sound_Btn, Music_Btn, Level_Btn})
        button->setPressZoom(0);

    Next_Btn = Btn_Layer->add<Button>({.at = layout.Next_Btn_Pos, .hidden = true});
    Done_Sprite =
        Btn_Layer->addSprite("BT_Done.png", {.at = Btn_Base_Pos + Vec2{80, 0}, .scale = Item_Scale, .opacity = 0});
    Icon_Ad_Sprite = addSprite("Icon_Ad.png", {.at = layout.Icon_Ad_Pos, .hidden = true});
    Icon_Ad_Sprite->run(forever(Pulse(0.5f, {0.95, 1.1}, {1, 1.05})));

    if (Game.Selected_Level == On_Title_Screen) {
        Setting_Btn->setPosition({50 - Game.Max_Gap_WIDTH, Btn_Base_Pos.y});
        Level_Btn->hide();
        Icon_Ad_Sprite->setPosition({570, 200});
    }
}

// Each acts as the finger comes down, unless a popup is open or the button is still moving.
Button* Setting_Panel::Add_Button(const std::string& picture, void (Setting_Panel::*action)())
{
    const auto press = [this, action](Button& button, TouchPhase phase) {
        if (phase == TouchPhase::Began && !Game.PopupOpen && !button.isBusy())
            (this->*action)();
    };
    return Btn_Layer->add<Button>({.at = Btn_Base_Pos, .scale = Item_Scale}, picture, press);
}

void Setting_Panel::Set_Buttons_Visible(bool visible)
{
    for (Button* button : {Setting_Btn, Level_Btn, Music_Btn, Sound_Btn})
        button->setVisible(visible);
    // The next button is faded and not shown, because it stays hidden until Enable_Next_Button;
    // setVisible(true) here would reveal it too soon.
    Next_Btn->setOpacity(visible ? 255 : 0);
}

void Setting_Panel::Shrink_Buttons_Away()
{
    for (Button* button : {Setting_Btn, Level_Btn, Music_Btn, Sound_Btn})
        button->setScale(0);
}

void Setting_Panel::Icon_Hide()
{
    Icon_Ad_Sprite->hide();
    BridgeClass::Hide_Icon_Ad();
}

void Setting_Panel::Touch_Duration(float seconds)
{
    Touch_Disable();
    schedule(&Setting_Panel::Touch_Enable, seconds);
}

void Setting_Panel::Setting_Button_Action()
{
    // The sound button has the longest way in both directions, so while it is still the whole row
    // is still.
    if (Sound_Btn->isBusy())
        return;
    Tap_Sound();
    Setting_Btn->run(sequence(Button_Pulse(), delay(0.33f)));
    Open_Panel();
}

// The buttons travel from place to place along the row: out together, and back with the last one leading.
void Setting_Panel::Open_Panel()
{
    Touch_Disable();
    Setting_Btn->setPosition(Btn_Base_Pos);
    Panel_Open = !Panel_Open;

    // Place 0 is the home position, and each place is one Btn_Step further along.
    const auto to = [this](int place) { return moveTo(0.2f, Btn_Base_Pos + Btn_Step * static_cast<float>(place)); };
    const Action arrived = call([this] { Touch_Enable(); });
    if (Panel_Open) {
        Level_Btn->run(to(1));
        Music_Btn->run(sequence(to(1), to(2)));
        // Only the sound button carries `arrived`, since it is the last to stop, at 3 * 0.2 = 0.6
        // s; input comes back once the row is at rest.
        Sound_Btn->run(sequence(to(1), to(2), to(3), arrived));
    } else {
        // The first move in each line goes to the place the button already holds, so it is a
        // further 0.2 s of waiting. The sound button sets off at 0.4 s, picks up the music button
        // at 0.6 s and the level button at 0.8 s, and all three are home at 1 s.
        Level_Btn->run(after(0.6f, to(1), to(0)));
        Music_Btn->run(after(0.4f, to(2), to(1), to(0)));
        Sound_Btn->run(after(0.2f, to(3), to(2), to(1), to(0), arrived));
    }
}

void Setting_Panel::Level_btn_Action()
{
    Tap_Sound();
    Level_Btn->run(sequence(Button_Pulse(), call([this] { Open_Exit_Popup(); })));
    Touch_Duration(0.3f);
}

void Setting_Panel::Music_Button_Action()
{
    Music_Btn->run(Button_Pulse());
    // The switch is saved before the picture is chosen, because Music_Picture reads the saved
    // value.
    Save_Switch(Music_Switch, !Is_On(Music_Switch));
    Music_Btn->setPicture(Music_Picture());
    Apply_Music_Switch();
    Tap_Sound();
    Touch_Duration(0.3f);
}

void Setting_Panel::Sound_Button_Action()
{
    Sound_Btn->run(Button_Pulse());
    Save_Switch(Sound_Switch, !Is_On(Sound_Switch));
    Sound_Btn->setPicture(Sound_Picture());
    Apply_Sound_Switch();
    Tap_Sound();
    Touch_Duration(0.3f);
}

void Setting_Panel::keyReleased(int keyCode)
{
    if (Key_Delay_Node->isBusy() || LC_Open)
        return;
    // An empty sprite serves as the timer: while its delay runs, further keys are dropped. It
    // starts before the key is checked, so any key, not just back, begins the 2 s pause.
    Key_Delay_Node->run(delay(2));
    services().log->line(fmt::format("Key with keycode {} released", keyCode));
    if (keyCode != backKey || Menu_Toggle)
        return;
    if (Exit_Open)
        Close_Exit_Popup();
    else
        Open_Exit_Popup();
}

// PopupOpen is shared by all scenes, and the one that ran last may have left it either way.
void Setting_Panel::cameToFront()
{
    Game.PopupOpen = LC_Open || Exit_Open || Exit_Dim->isBusy();
}

void Setting_Panel::Show_BannerAd_Dely()
{
    BridgeClass::Show_Top_Banner_Ad();
}

void Setting_Panel::MoreAppsCall()
{
    BridgeClass::MoreGame();
}

void Setting_Panel::MoreApp()
{
    if (!Can_Answer())
        return;
    Close_Exit_Popup();
    MoreAppsCall();
}

void Setting_Panel::MenuAnimation()
{
    Touch_Disable();
    // While this is set, keyReleased ignores the back key.
    Menu_Toggle = !Menu_Toggle;
}

void Setting_Panel::Enable_Next_Button()
{
    audio::play("Button_Scale.mp3");
    Next_Btn->show();
    Next_Btn->run(forever(Pulse(0.3f, 0.9f, 1)));
}

void Setting_Panel::Enable_Done_Btn()
{
    audio::play("Enable_Home_Btn.mp3");
    Done_Sprite->show();
    // Create_Buttons made the sprite with opacity 0, so show() alone would leave it invisible.
    Done_Sprite->setOpacity(255);
    Done_Sprite->run(forever(Pulse(0.3f, Item_Scale - 0.1f, Item_Scale)));
}

void Setting_Panel::Hide_box_Icon()
{
    Icon_Hide();
    BridgeClass::Hide_Box_Ad();
    Veltrix::removeVeltrixRewardListener();
}

void Setting_Panel::Hide_All_AD_Call()
{
    Icon_Ad_Sprite->hide();
    BridgeClass::Hide_Banner_Box_Ad();
}

void Setting_Panel::Replace_LevelScreen()
{
    Hide_All_AD_Call();
    // Set before the new scene is created, so that code running while it is built already sees the
    // level list as the current place.
    Game.Selected_Level = On_Level_List;
    director().replaceScene(LevelScreen::createScene(), Transition{1});
}

} // namespace plimbury
