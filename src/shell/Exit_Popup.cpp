// "Leave?": YES goes to the level list, or ends the game on the title screen.
#include "bridge/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/MainScreen.h"
#include "shell/Setting_Panel.h"

namespace plimbury {

Sprite* Setting_Panel::Add_Dim()
{
    return Btn_Layer->addSprite("Black_Screen.png", {.at = Screen_Centre, .scale = {1.5, 1}, .opacity = 0});
}

void Setting_Panel::Create_Exit_Popup()
{
    Exit_Dim = Add_Dim();
    Exit_Board = Btn_Layer->addSprite("BT_EXIT_POPUP.png", {.at = {818, 350}, .scale = 0});

    auto* Exit_Menu = Exit_Board->add<Menu>();
    Yes_Item =
        Exit_Menu->add<MenuItem>({.at = {209.67, 69.5}}, "BT_YES.png", std::bind_front(&Setting_Panel::YesClick, this));
    No_Item =
        Exit_Menu->add<MenuItem>({.at = {434.67, 69.5}}, "BT_NO.png", std::bind_front(&Setting_Panel::NoClick, this));
    for (int number = 1; number <= 3; ++number) {
        auto* thumb = Exit_Menu->add<MenuItem>({.at = {350 * (number - 1) - 95.33, -215.5}, .scale = 0},
                                               Numbered("LS_Exit_Thumb_", number),
                                               std::bind_front(&Setting_Panel::Exit_Level_Icon_Click, this));
        thumb->setTag(number);
        Exit_Thumbs[number - 1] = thumb;
        Exit_Badges[number - 1] = New_Frame_Animation(thumb, static_cast<float>(number));
    }
}

void Setting_Panel::Open_Exit_Popup()
{
    if (Exit_Board->isBusy() || LC_Open || Leaving)
        return;
    Show_Suggestions(Exit_Thumbs, Exit_Badges);
    Exit_Open = true;
    Game.PopupOpen = true;
    Touch_Disable();
    BridgeClass::Hide_Banner_Ad();
    unschedule(&Setting_Panel::Show_BannerAd_Dely);

    Exit_Dim->stopActions();
    audio::play("PanelIn.mp3");
    Exit_Board->run(sequence(backOut(scaleTo(0.5f, Item_Scale)), call([this] { Pop_In(Exit_Thumbs, 1.2f); })));
    Exit_Dim->run(sequence(backOut(fadeTo(0.2f, 200)), delay(0.3f), call([this] { Touch_Enable(); })));

    BridgeClass::Show_Box_Ad();
    Icon_Hide();
}

void Setting_Panel::Close_Exit_Popup()
{
    if (Exit_Board->isBusy())
        return;
    Exit_Open = false;
    Tap_Sound();
    Exit_Dim->stopActions();
    audio::play("PanelOut.mp3");

    Exit_Board->run(backIn(scaleTo(0.5f, 0)));
    Exit_Dim->run(sequence(fadeTo(0.2f, 0), delay(0.3f), call([this] {
                               for (Sprite* thumb : Exit_Thumbs)
                                   thumb->setScale(0);
                               Suggest_Count = 0;
                               Generate_Random_View_Method();
                               BridgeClass::Hide_Box_Ad();
                               schedule(&Setting_Panel::Show_BannerAd_Dely, 1);
                               BridgeClass::Hide_Box_Ad();
                               Game.PopupOpen = false;
                           })));
}

// A level can end behind the popup.
void Setting_Panel::Put_Exit_Popup_Away()
{
    if (!Exit_Open && !Exit_Dim->isBusy())
        return;
    Exit_Open = false;
    Exit_Board->stopActions();
    Exit_Board->setScale(0);
    Exit_Dim->stopActions();
    Exit_Dim->setOpacity(0);
    BridgeClass::Hide_Box_Ad();
}

bool Setting_Panel::Can_Answer() const
{
    return Game.PopupOpen && !Exit_Dim->isBusy() && !Leaving;
}

void Setting_Panel::YesClick(Button&)
{
    if (!Can_Answer())
        return;
    Leaving = true;
    Key_Delay_Node->run(delay(2));
    Yes_Item->run(Pulse(0.1f, 0.9f, 1));
    Game.PopupOpen = false;
    BridgeClass::Hide_Box_Ad();
    Tap_Sound();
    schedule(&Setting_Panel::Replace_Sceen, 0.5f);
}

void Setting_Panel::NoClick(Button&)
{
    if (!Can_Answer())
        return;
    Key_Delay_Node->run(delay(2));
    No_Item->run(Pulse(0.1f, 0.9f, 1));
    Close_Exit_Popup();
}

void Setting_Panel::Exit_Level_Icon_Click(Button& thumb)
{
    const int slot = thumb.tag() - 1;
    if (!Can_Answer() || !Can_Take_Suggestion(slot))
        return;
    thumb.run(Pulse(0.1f, 1.1f, 1.2f));
    Take_Suggestion(slot);
}

void Setting_Panel::Replace_Sceen()
{
    if (Game.Selected_Level >= 1) {
        ++Game.PLAY_LEVEL_COUNT;
        return Replace_LevelScreen();
    }
    Hide_All_AD_Call();
    if (Game.Selected_Level == On_Title_Screen)
        director().end();
    else
        director().replaceScene(MainScreen::createScene(), Transition{1});
}

} // namespace plimbury
