// Three stars, and the ways on: the level list, a replay, the next level or a suggested one.
#include "bridge/Analytics.h"
#include "bridge/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/LevelScreen.h"
#include "shell/Router.h"
#include "shell/Setting_Panel.h"

namespace plimbury {

// Built once by the panel's constructor and kept folded at scale 0 until Open_LevelComplete_Popup
// grows the board. Stars, thumbs and buttons are its children, so they grow with it; stars and
// thumbs also have a scale 0 of their own, to pop in later.
void Setting_Panel::Create_LevelComplete_Popup()
{
    LC_Dim = Add_Dim();
    LC_Board = Btn_Layer->addSprite("BT_LCPopup.png", {.at = {568, 450}, .scale = 0});
    LC_Aura = LC_Board->addSprite("BT_LCPopup_aura.png", {.at = {309, 307.5}, .z = -1});
    for (int i = 0; i < 3; ++i) {
        LC_Stars[i] = LC_Board->addSprite("BT_LCPopup_Star.png", {.at = {242 + 80 * i, 124.5}, .scale = 0});
        LC_Thumbs[i] = LC_Board->addSprite("LS_Exit_Thumb_1.png", {.at = {10 + 300 * i, -205}, .scale = 0, .z = 1});
        LC_Badges[i] = New_Frame_Animation(LC_Thumbs[i], static_cast<float>(i + 1));
    }
    LC_Level_Btn = LC_Board->addSprite("BT_LC_Level.png", {.at = {164, 6.5}, .scale = 0.8f});
    LC_Replay_Btn = LC_Board->addSprite("BT_LC_Replay.png", {.at = {314, 6.5}, .scale = 0.8f});
    LC_Next_Btn = LC_Board->addSprite("BT_LC_Next.png", {.at = {464, 6.5}, .scale = 0.8f});
    Generate_Random_View_Method();
}

void Setting_Panel::Level_Complete_Call()
{
    // Leaving is set by Take_Button once a way on has been picked; a late completion must not open
    // the popup over that exit.
    if (Leaving)
        return;
    Log_Print();
    Hide_box_Icon();
    Hide_All_AD_Call();
    schedule(&Setting_Panel::Open_LevelComplete_Popup, 0.31f);
}

void Setting_Panel::Log_Print() const
{
    Analytics::Log_Event(View_Name() + "_End");
}

void Setting_Panel::Open_LevelComplete_Popup()
{
    if (LC_Board->isBusy() || Leaving)
        return;
    Put_Exit_Popup_Away();
    Game.PopupOpen = true;
    Touch_Disable();
    LC_Open = true;
    BridgeClass::Hide_Banner_Ad();
    Show_Suggestions(LC_Thumbs, LC_Badges);
    ++Game.PLAY_LEVEL_COUNT;

    audio::play("PanelIn.mp3");
    LC_Board->run(backOut(scaleTo(0.5f, 0.8f)));
    // The dim doubles as the timer: 0.2 s of fading and a 0.3 s wait end as the board finishes its
    // 0.5 s growth, and only then does Reveal_Rewards switch the input back on.
    LC_Dim->run(sequence(backOut(fadeTo(0.2f, 200)), delay(0.3f), call([this] { Reveal_Rewards(); })));
    Icon_Hide();
}

void Setting_Panel::Reveal_Rewards()
{
    Touch_Enable();
    Pop_In(LC_Thumbs, 1);
    LC_Aura->run(forever(rotateBy(2, 180)));
    // The stars start at 0, 0.2 and 0.4 s and take 0.2 s each, so one lands as the next sets off.
    for (int i = 0; i < 3; ++i)
        LC_Stars[i]->run(after(0.2f * static_cast<float>(i), backOut(scaleTo(0.2f, 1))));
}

// The HUD only watches: the view beneath sees every touch that no button took.
Claim Setting_Panel::touchBegan(const Touch& touch)
{
    if (!Awaits_Choice() || !Game.PopupOpen || Setting_Btn->isBusy() || Exit_Dim->isBusy())
        return Claim::Ignore;
    // The buttons are children of the board, so the touch is brought into the board's space before
    // it is held against their boxes.
    const Vec2 point = LC_Board->fromWorld(touch.position);
    const auto isHit = [point](const Sprite* item) { return item->box().contains(point) && !item->isBusy(); };

    if (isHit(LC_Replay_Btn)) {
        Take_Button(LC_Replay_Btn, delay(0));
        Replace_Level();
    } else if (isHit(LC_Level_Btn)) {
        Take_Button(LC_Level_Btn, call([] { director().replaceScene(LevelScreen::createScene()); }));
        Game.Selected_Level = On_Level_List;
    } else if (isHit(LC_Next_Btn)) {
        // The delay does no work of its own: it keeps the button busy, so isHit refuses a second
        // tap, while the timer below changes the level.
        Take_Button(LC_Next_Btn, delay(5));
        Choose_Next_Level();
        Touch_Duration(3.5f);
        schedule(&Setting_Panel::Replace_Next_Level, 0.5f);
    }
    for (int slot = 0; slot < 3; ++slot) {
        if (Sprite* thumb = LC_Thumbs[slot]; isHit(thumb) && Can_Take_Suggestion(slot)) {
            Tap_Sound();
            thumb->run(Pulse(0.1f, thumb->scale().x - 0.1f, thumb->scale()));
            Take_Suggestion(slot);
        }
    }
    return Claim::Ignore;
}

void Setting_Panel::Take_Button(Sprite* button, const Action& then)
{
    Leaving = true;
    button->setTag(Tag_Done);
    button->run(sequence(Pulse(0.15f, 0.7f, 0.8f), then));
    Tap_Sound();
}

// The next display position, wrapping after the last; level 1 when there is no such position.
void Setting_Panel::Choose_Next_Level()
{
    // With 10 shown levels, position 3 gives 4 and 10 wraps to 1. A stale position 12 gives 13,
    // which fails the range test below, as does 1 when no level is shown; both fall back to level
    // 1.
    const int position = Game.Click_LVL == Game.Total_Show_Lvl ? 1 : Game.Click_LVL + 1;
    const bool isShown = position >= 1 && position <= Game.Total_Show_Lvl;
    Game.Click_LVL = isShown ? position : 1;
    Game.Selected_Level = isShown ? Game.Show_Lvl_Thumb[position] : 1;
}

} // namespace plimbury
