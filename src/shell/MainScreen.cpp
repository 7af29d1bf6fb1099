/*
 * Builds the title scene with its actors parked out of view or at scale 0, then brings them in and
 * handles the three buttons. The constructor sets the shared state in Game, adds the settings
 * panel and the artwork, and schedules Enter_Effect for one second later. From then on touches
 * arrive in onTouchesBegan, which hands the play button to Press_Play and the other two to Press.
 * Both let the button finish its pulse before the action runs.
 */
#include "shell/MainScreen.h"

#include "app/state/Switches.h"
#include "bridge/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/FIR_CONFIG.h"
#include "shell/Farm_Cast.h"
#include "shell/LevelScreen.h"
#include "shell/Load_Lvl.h"
#include "shell/Setting_Panel.h"

namespace plimbury {

MainScreen::MainScreen()
{
    Game.IS_Print = false;
    audio::stopEffects();
    Game.Direction = 2;
    // Direction and Selected_Level must be set before the panel is added below: its constructor
    // reads them to lay out the buttons and to hide the level button here.
    Game.Selected_Level = On_Title_Screen;

    add<FIR_CONFIG>()->Firebase_Init();
    MS_STN = Setting_Panel::Add_To(this);
    // The doors open over the title only once per run, because Play_Main is kept in Game.
    if (!Game.Play_Main) {
        Game.Play_Main = true;
        MS_Load = add<Load_Lvl>({.z = 3});
    }
    MS_STN->Shrink_Buttons_Away();
    Apply_Music_Switch();

    Title_BG = addSprite("MS_BG.png", {.at = Screen_Centre});
    Add_Tractor(this, {1400, 394}, {700, 394}, 10);
    Title_BG_Front = addSprite("MS_BG_Front.png", {.at = Screen_Centre});
    Add_Animals();
    Add_Logo();
    Add_Buttons();

    schedule(&MainScreen::Enter_Effect, 1);
    Touch_Duration(2);
}

void MainScreen::Add_Animals()
{
    // The start positions are tied to the moves in Enter_Effect. With no gap the cow goes from x
    // 1670 to 1170, the sheep from y -620 to -120 and the logo from y 990 to 490; change one side
    // and the other must follow.
    Cow_Skeleton =
        Add_Animal(this, "Cow", "Happy", {.at = {1670 + Game.Max_Gap_WIDTH, -150}, .scale = Item_Scale - 0.1f});
    Cow_Skeleton->setSlotsAlpha(Cow_Dirt, 0);

    Sheep_Skeleton = Add_Animal(this, "Front_Sheep", "Happy",
                                {.at = {30 - Game.Max_Gap_WIDTH, -620}, .scale = Item_Scale - 0.2f, .rotation = 20});
    Hide_Slot_Series(Sheep_Skeleton, "Leaf_", 7);
    for (const char* slot : {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt", "R_Ear_Dirt", "R_Hand_Dirt", "R_Leg_Dirt"})
        Sheep_Skeleton->setSlotAlpha(slot, 0);
}

void MainScreen::Add_Logo()
{
    Title_Logo =
        addSprite("MS_Title.png", {.at = {224, 990 + Game.Max_Gap_HEIGHT}, .scale = Item_Scale, .hidden = true});

    Sprite* Title_Hammer =
        Title_Logo->addSprite("MS_Title_Hammer.png", {.at = {126.14, 162.37}, .anchor = Vec2{0.9, 0.2}});
    ParticleSystem* Hammer_Particle =
        Add_Emitter(Title_Hammer, "HRS_Hammer_Particl.plist", {.at = {32.41, 21.99}, .z = -1});
    // The emitter is captured by value because the local pointer is gone when the action runs. It
    // restarts once a second, as the hammer returns to its starting angle.
    Title_Hammer->run(forever(rotateBy(0.5f, -10), rotateBy(0.5f, 10), call([=] { Hammer_Particle->restart(); })));

    Sprite* Title_Sponge = Title_Logo->addSprite("MS_Title_Sponge.png", {.at = {443.8, 38.67}});
    Bubbles_Particle =
        Title_Sponge->add<ParticleSystem>({.at = {40.61, 60.84}, .z = -1}, "LD_Title_Bubbles_Particls.plist");
    Title_Sponge->run(forever(Nudge(0.5f, {0, 10})));
}

void MainScreen::Add_Buttons()
{
    const float gapX = Game.Max_Gap_WIDTH, gapY = Game.Max_Gap_HEIGHT;
    Play_Button = addSprite("MS_Play.png", {.at = {570, 103}, .scale = 0});
    More_Games_Spot = addSprite({}, {.at = {50 - gapX, 0.8f * gapY + 80}, .scale = 0, .z = 1});
    Play_Particle = Add_Emitter(this, "PlayParticle.plist", {.at = Play_Button->position(), .z = 1});
    Privacy_Button = addSprite("BT_privacy_policy.png", {.at = {1086 + gapX, 572 + gapY}, .scale = 0, .z = 1});
}

void MainScreen::Enter_Effect()
{
    BridgeClass::Show_Overlay_Ad();
    audio::play("PanelIn.mp3");
    Cow_Skeleton->run(moveBy(0.5f, {-500, 0}));
    Sheep_Skeleton->run(moveBy(0.5f, {0, 500}));

    // A rock takes 1 + 1 + 0.5 = 2.5 s and ends upright, so the three repeats and the next round
    // of the loop join without a jerk.
    const Action rock = sequence(rotateTo(1, -6), rotateTo(1, 6), rotateTo(0.5f, 0));
    Title_Logo->show();
    Title_Logo->run(
        sequence(backOut(moveBy(1, {0, -500})), forever(delay(1), jumpBy(1, {}, 50, 2), delay(1), repeat(3, rock))));

    Play_Button->run(after(1.5f, sound("tap.mp3"), scaleTo(0.5f, 0.65f), forever(Pulse(1, 0.6f, 0.65f))));
    More_Games_Spot->run(after(1.74f, sound("tap.mp3"), backOut(scaleTo(0.5f, Item_Scale))));
    Privacy_Button->run(after(1.98f, sound("tap.mp3"), backOut(scaleTo(0.5f, Item_Scale))));
}

void MainScreen::onTouchesBegan()
{
    if (Game.PopupOpen || MS_STN->Is_Leaving())
        return;
    // The play button pulses for ever and is therefore always busy after its entrance, so its tag,
    // not isBusy(), tells whether it has been pressed.
    if (Is_Touched(Play_Button) && Play_Button->tag() == Tag_Untouched)
        Press_Play();
    else if (Is_Touched(More_Games_Spot) && !More_Games_Spot->isBusy())
        Press(More_Games_Spot, BridgeClass::MoreGame);
    else if (Is_Touched(Privacy_Button) && !Privacy_Button->isBusy())
        Press(Privacy_Button, [] { services().display->openUrl(PLIMBURY_PRIVACY_URL); });
}

void MainScreen::Press_Play()
{
    audio::stopEffects();
    Play_Button->setTag(Tag_Done);
    audio::play("Play_Btn_SFX.mp3");
    Touch_Disable();
    // The endless pulse has to stop first, or it would go on changing the scale that is set here
    // and fight the press animation.
    Play_Button->stopActions();
    Play_Button->setScale(Item_Scale);
    Play_Particle->restart();
    Play_Button->run(
        sequence(Button_Pulse(), call([] { director().replaceScene(LevelScreen::createScene(), Transition{0.5f}); })));
}

void MainScreen::Press(Sprite* button, std::function<void()> then)
{
    Tap_Sound();
    Touch_Duration(1);
    button->run(sequence(Button_Pulse(), call(std::move(then))));
}

} // namespace plimbury
