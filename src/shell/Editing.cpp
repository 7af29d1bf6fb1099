/*
 * Runs a level view as numbered steps, with one drag at a time and a bar that rubbing fills. A
 * touch that passes Takes_Touches goes to On_Pick; Start_Drag then opens a drag, moves reach
 * On_Drag, and Close_Drag ends it. Finish_Step schedules Tool_Entry_Exit, and while that is
 * pending the step counts as over and new touches are refused. Add_Bar_And_Tool must run before
 * touches arrive, because the gate reads the nodes it makes.
 */
#include "shell/Editing.h"

namespace plimbury {
namespace {

constexpr Vec2 Bar_Slide{1000, 0};

// After an interstitial the next view is simply there.
Transition Fade_After_Ad()
{
    return {BridgeClass::Interstitial_Check() ? 0.0f : 1.0f};
}

} // namespace

Editing::Editing(const View_Setup& setup) : Setup(setup), Tool_Index(setup.Tool_Index)
{
    Game.Direction = setup.Direction;
    Game.IS_Print = setup.IS_Print;
    ET_Hand = add<Hand_Indication>({.z = 3});
    ET_STN = Setting_Panel::Add_To(this);
    if (setup.Doors)
        ET_Load = add<Load_Lvl>({.z = 3});
    BG_Sprite = addSprite(setup.Background, {.at = Screen_Centre});
}

void Editing::Add_Bar_And_Tool(Vec2 toolAnchor, float barRotation)
{
    // Parked one Bar_Slide, 1000, to the right of its place in view. Progress_Entry_Exit moves it
    // by the same amount each way.
    const Vec2 parked = Vec2{Game.Max_Gap_WIDTH + 1093, 297} + Bar_Slide;
    Progress_Back = addSprite("LD_Progressbar_Back.png",
                              {.at = parked, .scale = Item_Scale, .rotation = barRotation, .hidden = true});
    // The name holds the bar's state, which Progress_Entry_Exit reads and flips.
    Progress_Back->setName("CLOSE");
    const Vec2 upwards = barRotation == 0 ? Vec2{0, 1} : Vec2{1, 0};
    Progress_Fill = Progress_Back->add<ProgressBar>({.at = Progress_Back->middle()}, "LD_Progressbar_Fill.png",
                                                    Vec2{1, 0}, upwards);

    Tool_Sprite = addSprite({}, {.scale = Item_Scale, .z = 2, .anchor = toolAnchor});
    Tool_Sprite->setName("Tool_Sprite");
    // Hidden because only its box matters, for Probe_Meets. Far_Away keeps it off the targets
    // until a drag moves it.
    Hit_Probe = addSprite("BT_CLOSE.png", {.at = Far_Away, .scale = Item_Scale, .z = 2, .hidden = true});
}

Sprite* Editing::Add_Icon(const Grip& grip, Vec2 position)
{
    return addSprite(grip.Picture, {.at = position, .scale = grip.Scale, .anchor = grip.Anchor});
}

ParticleSystem* Editing::Add_Tool_Emitter(const std::string& file, Vec2 position, int z)
{
    // The inverse cancels the Item_Scale that the emitter inherits from Tool_Sprite.
    return Add_Emitter(Tool_Sprite, file, {.at = position, .scale = 1 / Item_Scale, .z = z});
}

void Editing::Begin(float entryDelay, std::optional<float> firstStepDelay)
{
    // From the default Tool_Index of -1, the first step to open is 0. Without firstStepDelay the
    // view has to call Finish_Step itself.
    schedule(&Editing::Enter_Effect, entryDelay);
    if (firstStepDelay)
        Finish_Step(*firstStepDelay);
}

// ---- Steps and hints

void Editing::Tool_Entry_Exit()
{
    ++Tool_Index;
    Open_Step();
}

void Editing::Finish_Step(float seconds)
{
    if (!Is_Step_Over())
        schedule(&Editing::Tool_Entry_Exit, seconds);
}

void Editing::Tool_Indication()
{
    Hide_Hint_Marks();
    Show_Step_Hint();
}

void Editing::Tap_Indication()
{
    Hide_Hint_Marks();
    Show_Tool_Hint();
}

void Editing::Hide_Hint_Marks()
{
    ET_Hand->HideHand();
    ET_Hand->HideRound1();
    ET_Hand->HideRound2();
    ET_Hand->HideArrow1();
}

void Editing::Tap_Sound()
{
    Hide_Hint_Marks();
    audio::play(Setup.Pick_Sound);
}

void Editing::Slide_In(Node* node, Vec2 offset, float seconds, float wait)
{
    node->run(after(wait, sound("Tool_Exit.mp3"), engine::show(), backOut(moveBy(seconds, offset))));
}

void Editing::Slide_Out(Node* node, Vec2 offset, float seconds, float wait)
{
    node->run(after(wait, engine::show(), backIn(moveBy(seconds, offset))));
}

void Editing::Commom_Tool_Done(Node* oldIcon, Node* nextIcon)
{
    audio::play("Tool_Exit.mp3");
    Tool_Sprite->run(backIn(moveBy(0.5f, {-1200, 0})));
    // The old icon is gone at 0.2 + 0.5 = 0.7 seconds, just as the next one sets off. That one
    // lands at 1.2, and the hint follows at 1.21.
    oldIcon->run(after(0.2f, backIn(moveBy(0.5f, {-1000, 0})), engine::hide()));
    Slide_In(nextIcon, {1000, 0}, 0.5f, 0.7f);
    Hint_After(1.21f);
}

// ---- Touches

bool Editing::Takes_Touches() const
{
    // A tool flying home or a sliding bar still runs an action, so nothing can be picked until it
    // has settled.
    const bool isMoving = Tool_Sprite->isBusy() || Progress_Fill->isBusy() || Progress_Back->isBusy();
    return !Game.PopupOpen && !Is_Dragging && !isMoving && !Is_Step_Over() && !Is_Gate_Shut();
}

void Editing::onTouchesBegan()
{
    if (Takes_Touches())
        On_Pick();
}

void Editing::onTouchesMoved()
{
    if (!Is_Dragging)
        return;
    Tool_Sprite->setPosition(Touch_Pos + Held.Carry);
    Hit_Probe->setPosition(Touch_Pos + Held.Probe);
    // Once the step is over the tool still follows the finger, but its moves no longer count.
    if (!Is_Step_Over())
        On_Drag();
}

void Editing::onTouchesEnded()
{
    if (Is_Dragging)
        On_Release();
}

// ---- Holding things

bool Editing::Can_Pick(const Node* item, int state) const
{
    return Is_Touched(item) && item->isVisible() && !item->isBusy() && item->tag() == state;
}

bool Editing::Picks_Rub_Tool(Node* icon)
{
    if (!Is_Touched(icon) || !icon->isVisible() || icon->isBusy() || icon->tag() == Tag_Finished)
        return false;
    // Progress_Entry_Exit toggles, so it may run only at the first pick; a second call would slide
    // the bar out again. The tag goes from untouched to Tag_Done here, and to Tag_Finished in
    // Finish_Rub_Step.
    if (Is_Untouched(icon)) {
        icon->setTag(Tag_Done);
        Progress_Entry_Exit();
    }
    return true;
}

void Editing::Click_Common_Action(Node* icon, const Grip& grip)
{
    icon->hide();
    // Tool_Sprite serves for every tool picked this way, so whatever the last one may have changed
    // is set again.
    Tool_Sprite->setPicture(grip.Picture);
    Tool_Sprite->setAnchor(grip.Anchor);
    Tool_Sprite->setScale(grip.Scale);
    Tool_Sprite->setPosition(Touch_Pos);
    Tool_Sprite->setRotation(0);
    Tool_Sprite->setOpacity(255);
    Tool_Sprite->setFlipped(false);
    Tool_Sprite->show();
    Start_Drag(icon, grip);
}

void Editing::Switch_On(ParticleSystem* emitter, const std::string& sound)
{
    emitter->restart();
    // Kept so that Close_Drag can stop the loop.
    Effect_Id = audio::loop(sound);
}

void Editing::Grab()
{
    // Without an icon, Tool_End has nothing to send home.
    Start_Drag(nullptr, {});
}

void Editing::Start_Drag(Node* icon, const Grip& grip)
{
    Tap_Sound();
    Is_Dragging = true;
    // Set before Tap_Indication, so that a view's Show_Tool_Hint sees what is now in hand.
    Held_Icon = icon;
    Held = grip;
    Tap_Indication();
    if (Setup.Hides_Buttons)
        ET_STN->Hide_All_Btn();
}

void Editing::Close_Drag()
{
    Hit_Probe->setPosition(Far_Away);
    Hide_Hint_Marks();
    // Ends the wait that Rub_Sound keeps here, so the next drag's first rub is heard at once.
    BG_Sprite->stopActions();
    audio::stop(Effect_Id);
    ET_STN->Show_All_Btn();
    Is_Dragging = false;
}

void Editing::Tool_End()
{
    Tool_Sprite->stopActions();
    if (Held_Icon)
        Fly_Home(Held_Icon, Setup.Return_Time);
    Close_Drag();
}

void Editing::Fly_Home(Node* home, float seconds)
{
    // The icon may sit inside another node, so its place is converted to this view's coordinates.
    // The icon shows after the same number of seconds as the flight takes, when the tool hides.
    Tool_Home_Pos = home->positionIn(*this);
    Tool_Sprite->run(sequence(moveTo(seconds, Tool_Home_Pos), engine::hide()));
    home->run(after(seconds, engine::show()));
}

void Editing::Miss(float hintDelay)
{
    Tool_End();
    Hint_After(hintDelay);
}

// ---- Rubbing

void Editing::Progress_Entry_Exit()
{
    if (Progress_Back->name() == "CLOSE") {
        Progress_Fill->setPercent(0);
        Progress_Back->setName("OPEN");
        audio::play("PanelIn.mp3");
        Progress_Back->show();
        Progress_Back->run(backOut(moveBy(0.5f, -Bar_Slide)));
    } else {
        Progress_Back->setName("CLOSE");
        audio::play("PanelOut.mp3");
        Progress_Back->run(sequence(backIn(moveBy(0.5f, Bar_Slide)), engine::hide()));
    }
}

void Editing::Count_Rub(const Rub_Rule& rule, ParticleSystem* emitter)
{
    if (rule.Hides_Hand)
        ET_Hand->HideHand();
    if (rule.Sound)
        Rub_Sound(rule.Sound, rule.Sound_Time);
    if (emitter && !emitter->isActive())
        emitter->restart();
    // With 40 moves each adds 2.5 percent. Shares such as 100 / 30 can add up to slightly less
    // than 100, which the default Full of 99.99 allows for. Check Is_Bar_Rising before calling, as
    // the sum starts from the percentage shown now.
    Progress_Fill->run(progressTo(rule.Fill_Time, static_cast<float>(Progress_Fill->percent() + 100.0 / rule.Moves)));
}

void Editing::Rub_Sound(const std::string& file, float seconds)
{
    if (BG_Sprite->isBusy())
        return;
    audio::stop(Effect_Id);
    Effect_Id = audio::play(file);
    // This empty action is the timer: while it runs, the test above turns further calls away.
    BG_Sprite->run(delay(seconds));
}

void Editing::Finish_Rub_Step(float seconds)
{
    // The bar must be open here, since this call toggles it. Held_Icon must not be null, so a drag
    // begun by Grab cannot end this way. The tag keeps Picks_Rub_Tool from taking the tool again.
    Progress_Entry_Exit();
    Held_Icon->setTag(Tag_Finished);
    Tool_End();
    Finish_Step(seconds);
}

void Editing::Tool_Done_Particle(Vec2 position)
{
    Appriciation();
    Particle(this, position, 0.1f, false, 2);
}

// ---- Endings

void Editing::Level_End()
{
    if (ET_STN->Is_Leaving())
        return;
    if (Setup.Hides_Icon_Ad)
        ET_STN->Icon_Hide();
    Particle(this, {568, 690}, 0.2f, true, 10);
    ET_STN->Level_Complete_Call();
}

void Editing::Next_View(Scene_Maker createScene)
{
    if (ET_STN->Is_Leaving())
        return;
    if (Setup.Hides_Icon_Ad)
        ET_STN->Icon_Hide();
    // A statement of its own, so the interstitial check comes before the next scene is built;
    // between two arguments of one call the order would be unspecified.
    const Transition fade = Fade_After_Ad();
    director().replaceScene(createScene(), fade);
}

void Editing::Push_Close_Up(Scene_Maker createScene)
{
    if (ET_STN->Is_Leaving())
        return;
    const Transition fade = Fade_After_Ad();
    // Pushed rather than replaced, so this view is still there when Return_To_Hub pops the new
    // one.
    director().pushScene(createScene(), fade);
}

void Editing::Hand_Over(Scene_Maker createScene)
{
    if (ET_STN->Is_Leaving())
        return;
    ET_STN->Icon_Hide();
    // No interstitial is checked for here, so the fade has a fixed length.
    director().replaceScene(createScene(), Transition{0.5f});
}

void Editing::Return_To_Hub()
{
    if (ET_STN->Is_Leaving())
        return;
    ET_STN->Icon_Hide();
    director().popScene();
}

} // namespace plimbury
