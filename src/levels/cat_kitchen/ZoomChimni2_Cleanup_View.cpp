/*
 * Takes the cap through Emptying, Scrubbing, Rinsing and End. Open_Step brings in what a step
 * needs, the touch handlers lead to Dustbin_Action or Sponge_Action, and Rinsing runs by itself on
 * timers. The dirt exists twice: Cap belongs to the cap in the paw and Tool_Cap to the shared
 * Tool_Sprite, so both have to be kept in step when the liquid goes or the tool changes. Paw and
 * cap are separate sprites that are moved by the same action.
 */
#include "levels/cat_kitchen/ZoomChimni2_Cleanup_View.h"

#include "levels/cat_kitchen/ZoomChimni3_Cleanup_View.h"
#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"

namespace plimbury {
namespace {

constexpr Vec2 Paw_Place{715, 0}, Cap_Place{609, 134}, Paw_Rise{0, 700};
constexpr Vec2 Bin_Rise{0, 500}, Sponge_Slide{-700, 0};

// Clockwise around the cap.
constexpr Vec2 Cap_Foam[] = {{115, 76},   {227, 74},   {350, 69},  {452, 69},  {562, 74},  {677, 64},
                             {802, 76},   {942, 69},   {1082, 69}, {1192, 71}, {1290, 64}, {1315, -14},
                             {1210, -19}, {1112, -11}, {990, -6},  {877, -14}, {737, -19}, {615, -41},
                             {530, -26},  {415, -19},  {300, -26}, {185, -26}, {85, -29},  {72, 36}};
// Soap counts a move when it uncovers a spot, so the number of moves is taken from the table,
// which has 24 spots.
constexpr Rub_Rule Cap_Rub = Sponge_Rub(std::size(Cap_Foam), 0.2f);

} // namespace

ZoomChimni2_Cleanup_View::ZoomChimni2_Cleanup_View() : Sink_Room(0.3f)
{
    Add_Cap();
    Add_Tap();
    Add_Dustbin();
    Add_Sponge();
    // The carried liquid drains towards its left end.
    Tool_Cap = Add_Cap_Parts(Tool_Sprite, {.at = {110, 32}, .anchor = Vec2{0.05, 0.5}});
    Tool_Cap.Set_Visible(false);
    Liquid_Particle = Add_Emitter(this, "ZCCV1_Liquid_Flow_Particle.plist", {.at = {243, 180}, .z = 2});
    Begin(0.5f, std::nullopt);
}

void ZoomChimni2_Cleanup_View::Add_Cap()
{
    Cat_Hand_Sprite = addSprite("ZWV_Cat_Hand.png", {Paw_Place - Paw_Rise, Item_Scale});
    Cap_Sprite = addSprite(Full_Cap_Grip.Picture, {Cap_Place - Paw_Rise, Full_Cap_Grip.Scale});
    Cap = Add_Cap_Parts(Cap_Sprite);

    constexpr Placement water{.at = {455, 71}, .scale = Item_Scale, .hidden = true};
    // The foam is a child of the cap and moves with it; the two water sprites belong to the room
    // and stay in place.
    Cap_Suds.Foam_Sprites = Add_Foam(Cap_Sprite, Cap_Foam, 1.3f);
    Cap_Suds.Water_Sprite = addSprite("ZCCV1_Cap_Water.png", water);
    Cap_Suds.Stream_Frames = "ZCCV1_Cap_Water_Frame_";
    Cap_Suds.Stream_Sprite = addSprite(Numbered(Cap_Suds.Stream_Frames, 1), water);
}

void ZoomChimni2_Cleanup_View::Add_Dustbin()
{
    Dustbin_Sprite = addSprite("ZCCV1_Dustbin_Back.png", {{149, -367}, Item_Scale});
    Dustbin_Water_Sprite = Dustbin_Sprite->addSprite("ZCCV1_Dustbin_Water.png", {.at = {216, -111}, .hidden = true});
    Dustbin_Front_Sprite = Dustbin_Sprite->addSprite("ZCCV1_Dustbin_Front.png", {.at = {216, -21}});
}

// ---- From step to step

void ZoomChimni2_Cleanup_View::Move_Paw_And_Cap(const Action& move)
{
    Cat_Hand_Sprite->run(move);
    Cap_Sprite->run(move);
}

void ZoomChimni2_Cleanup_View::Enter_Effect()
{
    audio::play("Tool_Exit.mp3");
    Move_Paw_And_Cap(moveBy(1, Paw_Rise));
    Finish_Step(1);
}

void ZoomChimni2_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Emptying:
        Slide_In(Dustbin_Sprite, Bin_Rise, 0.5f);
        return Hint_After(0.51f);
    case Scrubbing:
        Slide_Out(Dustbin_Sprite, -Bin_Rise, 0.5f);
        // The bin is out at 0.5 s, the sponge starts at 0.51 s and is in at 1.01 s, so the hint at
        // 1.2 s points at a sponge at rest.
        Slide_In(Sponge_Sprite, Sponge_Slide, 0.5f, 0.51f);
        return Hint_After(1.2f);
    case Rinsing:
        Slide_Out(Sponge_Sprite, -Sponge_Slide, 0.5f);
        return schedule(&ZoomChimni2_Cleanup_View::Wash_Action, 0.5f);
    case End:
        Move_Paw_And_Cap(moveBy(1, -Paw_Rise));
        return End_After(1.5f);
    }
}

void ZoomChimni2_Cleanup_View::Show_Step_Hint()
{
    if (Tool_Index == Emptying)
        ZCCV2_Hand->OneWayMove({615, 173}, Above(Dustbin_Sprite));
    else if (Tool_Index == Scrubbing)
        ZCCV2_Hand->OneWayMove(Above(Sponge_Sprite), {611, 146});
}

void ZoomChimni2_Cleanup_View::Show_Tool_Hint()
{
    if (Tool_Index == Emptying)
        ZCCV2_Hand->TapEffect(Above(Dustbin_Sprite));
    else if (Tool_Index == Scrubbing)
        ZCCV2_Hand->TowWayMove({392, 141}, {830, 145});
}

void ZoomChimni2_Cleanup_View::On_Pick()
{
    if (Tool_Index == Emptying && Can_Pick(Cap_Sprite)) {
        Tool_Cap.Set_Visible(true);
        Click_Common_Action(Cap_Sprite, Full_Cap_Grip);
    } else if (Tool_Index == Scrubbing && Picks_Rub_Tool(Sponge_Sprite)) {
        // Tool_Sprite now stands for the sponge, so the cap's parts on it must not show.
        Tool_Cap.Set_Visible(false);
        Take_Sponge();
    }
}

void ZoomChimni2_Cleanup_View::On_Drag()
{
    if (Tool_Index == Scrubbing)
        Sponge_Action();
}

void ZoomChimni2_Cleanup_View::On_Release()
{
    if (Tool_Index == Emptying)
        return Dustbin_Action();
    Editing::On_Release();
}

void ZoomChimni2_Cleanup_View::View_Done()
{
    Hand_Over(ZoomChimni3_Cleanup_View::createScene);
}

// ---- The work

void ZoomChimni2_Cleanup_View::Dustbin_Action()
{
    // The probe of Full_Cap_Grip sits at the pouring end, so that end has to reach the bin; the
    // cap's middle over it is not enough.
    if (!Probe_Meets(Dustbin_Sprite->box()))
        return Miss(0.3f);

    Close_Drag();
    Cap_Sprite->setTag(Tag_Done);
    BridgeClass::Vibrate(35);
    // Takes 0.1 + 0.2 + 2.1 + 0.2 = 2.6 s; the 2.1 s pause outlasts the 2 s animations started by
    // Pour.
    Tool_Sprite->run(sequence(moveTo(0.1f, {458, 316}), rotateTo(0.2f, -35), call([this] { Pour(); }), delay(2.1f),
                              rotateTo(0.2f, 0), call([this] { Finish_Pouring(); })));
}

void ZoomChimni2_Cleanup_View::Pour()
{
    audio::play("ZCCV1_GreenLiquid_Pour_SFX.mp3");
    Tool_Cap.Cap_Dirt2_Sprite->run(scaleTo(2, {0, 1}));
    Liquid_Particle->restart();
    Dustbin_Water_Sprite->show();
    Dustbin_Water_Sprite->run(moveBy(2, {0, 200}));
}

void ZoomChimni2_Cleanup_View::Finish_Pouring()
{
    Tool_Done_Sound();
    Star_Burst({148, 130});
    // Pour drained the copy on the tool; the cap in the paw must lose its liquid too, before
    // Tool_End ends the carrying.
    Cap.Cap_Dirt2_Sprite->hide();
    Tool_End();
    Finish_Step(0.71f);
}

void ZoomChimni2_Cleanup_View::Sponge_Action()
{
    if (Is_Bar_Rising())
        return;

    if (Sprite* foam = Soap(Cap_Suds, Cap_Rub)) {
        // From a full 255, 15 a spot clears the dirt after 17 of the 24 spots.
        Fade_Dirt(Cap.Cap_Dirt1_Sprite, 15);
        Fade_Dirt(Cap.Cap_Dirt3_Sprite, 15);
        foam->run(forever(Pulse(0.5f, 1.4f, 1.3f)));
    }
    // Tested on moves without new foam too, since Soap returns null once all spots are covered.
    if (Is_Bar_Full(Cap_Rub)) {
        Cap.Cap_Dirt1_Sprite->setOpacity(0);
        Cap.Cap_Dirt2_Sprite->setOpacity(0);
        Finish_Rub_Step(0.51f);
        Sparkle();
    }
}

void ZoomChimni2_Cleanup_View::Wash_Action()
{
    const auto holdStill = [this] {
        // The endless nudge can be stopped anywhere in its swing, so both are set back to their
        // places; the End step moves them by an offset from there.
        Cat_Hand_Sprite->stopActions();
        Cat_Hand_Sprite->setPosition(Paw_Place);
        Cap_Sprite->stopActions();
        Cap_Sprite->setPosition(Cap_Place);
    };
    Move_Paw_And_Cap(forever(Nudge(1, {-150, 0})));
    Rinse(Cap_Suds, holdStill, 0.51f);
}

} // namespace plimbury
