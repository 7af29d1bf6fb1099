/*
 * Repairs a stable in five steps: dust off the spiders, clean the dirt, put back the boards,
 * hammer them down and fit the windows. Enter_Effect lets the boards fall and finishes the
 * opening, after which Open_Step exchanges the panels and On_Pick, On_Drag and On_Release lead to
 * the action of the current step. Both dusting steps share one progress bar rule, and boards and
 * windows share the carrying and fitting code. The sprites in Board_Slot serve three times, as
 * falling boards, as empty slots and as targets for the hammer, so their positions and tags pass
 * from one step to the next.
 */
#include "levels/horse/Horse_View_1.h"

#include "levels/common/Dirt.h"
#include "levels/common/Slots.h"
#include "levels/common/Tools.h"
#include "levels/horse/Horse_View_2.h"

namespace plimbury {
namespace {

constexpr Vec2 Spider_Places[] = {{232, 434}, {543, 461}, {861, 334}};
// Places, falls and panel thumbs of the boards share one index, which becomes Picked_Item once a
// thumb is taken. The window tables are paired in the same way.
constexpr Vec2 Board_Places[] = {{455, 311}, {537, 496}, {850, 436}, {303, 461}};
constexpr Vec2 Board_Falls[] = {{-300, -1000}, {300, -1000}, {300, -1000}, {-300, -1000}};
constexpr Vec2 Boards_On_Panel[] = {{128, 94}, {353, 94}, {574, 94}, {761, 94}};
constexpr Vec2 Window_Places[] = {{263, 255}, {466, 188}, {554, 340}};
constexpr Vec2 Windows_On_Panel[] = {{255, 95}, {455, 95}, {655, 95}};

// The part panels wait at y -940, so this brings them to 60.
constexpr Vec2 From_Below{0, 1000};
constexpr float Part_Reach = 50;
// Both dusting steps come to 51 moves from a full opacity of 255: three spiders at 15 a move take
// 3 * 17, and the dirt at 5 a move takes 51. Whoever changes those amounts or the number of
// spiders must change Moves as well, or the bar and the dirt no longer end together.
constexpr Rub_Rule Dusting{
    .Moves = 51, .Fill_Time = 0.1f, .Sound = "HRS_WebClean_SFX.mp3", .Sound_Time = 0.42f, .Hides_Hand = false};
const Grip Feather_Grip{.Picture = "CCV_Web_Duster_2.png", .Anchor = {0.5, 0.2}, .Scale = 0.2f};

} // namespace

// ---- The scene

Horse_View_1::Horse_View_1()
    : Hammering_View({.Background = "HV_BG.png", .Direction = 3, .IS_Print = true, .Doors = true})
{
    Add_Mill({1048, 504}, 0.4f);
    Add_Stable();
    Add_Panels();
    // Must come before the two emitters, which are attached to Tool_Sprite. Their z of -1 keeps
    // the dust behind the tool.
    Add_Bar_And_Tool({0.8, 0.8});
    Web_Dust_Particle = Add_Emitter(Tool_Sprite, "HRS_WebDust_Particls.plist", {.at = {50, 300}, .scale = 2, .z = -1});
    Duster_Dust_Particle =
        Add_Emitter(Tool_Sprite, "HRS_WebDust_Particls.plist", {.at = {65, 700}, .scale = 5, .z = -1});
    Add_Hammer_Particles();
    Begin(1, std::nullopt);
}

// From back to front: the house, the window openings, the dirt over them, the spiders on the dirt
// and the boards on top. House_Top and House_Front are kept because their broken pictures are
// exchanged at the end.
void Horse_View_1::Add_Stable()
{
    addSprite("HRS_House_Back.png", {{548, 339}, Item_Scale});
    House_Top = addSprite("HRS_House_BrokenTop.png", {{551, 441}, Item_Scale});
    addSprite("HRS_House_Indoor.png", {{553, 296}, Item_Scale});
    House_Front = addSprite("HRS_House_FrontBroke.png", {{553, 296}, Item_Scale});
    addSprite("HRS_Front_Grass.png", {{548, 130}, Item_Scale});
    Window_Shadow = Add_Series(this, "HRS_Shadow_", Window_Places, {.scale = Item_Scale});
    Dirt_Patch = addSprite("HRS_Dirt.png", {{553, 314}, Item_Scale});
    Spider = Add_Series(this, "HRS_Spider_", Spider_Places, {.scale = Item_Scale});
    Board_Slot = Add_Series(this, "HRS_SetPart_", Board_Places, {.scale = Item_Scale});
}

void Horse_View_1::Add_Panels()
{
    Tool_Panel = addSprite("HCV_Tool_Panel.png", {{Game.Max_Gap_WIDTH + 1970, 95}, Item_Scale});
    // Both dusters lie in the same tray and start hidden; Open_Step shows the one that its step
    // needs.
    Cleaner_Icon = Tool_Panel->addSprite(Duster_Grip.Picture, {.at = {130, 130}, .scale = 0.6f, .hidden = true});
    Duster_Icon = Tool_Panel->addSprite(Feather_Grip.Picture, {.at = {140, 134}, .scale = 0.2f, .hidden = true});

    const Placement underground{.at = {568, -940}, .scale = Item_Scale, .hidden = true};
    Board_Panel = addSprite("HRS_Panel.png", underground);
    // Scale 0 hides the thumbs until Pop_In grows them, after their panel has arrived.
    Board_Thumb = Add_Series(Board_Panel, "HRS_BrokenThumb_", Boards_On_Panel, {.scale = 0});
    Hammer_Icon =
        addSprite("HRS_HammerTool.png", {.at = {Game.Max_Gap_WIDTH + 2041, 95}, .scale = Item_Scale, .hidden = true});
    Window_Panel = addSprite("HRS_Panel.png", underground);
    Window_Thumb = Add_Series(Window_Panel, "HRS_WindowThumb_", Windows_On_Panel, {.scale = 0});
}

void Horse_View_1::Enter_Effect()
{
    // The fall leaves each board far from its slot: the first goes from {455, 311} to {155, -689}
    // before it is hidden. The step ends at 2.2, just after the 2 seconds of falling.
    for (std::size_t board = 0; board < Board_Slot.size(); ++board)
        Board_Slot[board]->run(sequence(jumpBy(2, Board_Falls[board], 500), engine::hide()));
    Finish_Step(2.2f);
}

// ---- From step to step

void Horse_View_1::Open_Step()
{
    switch (Tool_Index) {
    case Spiders:
        // Puts the fallen boards back at their places. They are still hidden, but from here on
        // they mark where the new boards belong.
        for (std::size_t board = 0; board < Board_Slot.size(); ++board)
            Board_Slot[board]->setPosition(Board_Places[board]);
        Cleaner_Icon->show();
        Slide_In(Tool_Panel, From_The_Right, 1);
        return Hint_After(1.1f);
    case Dirt:
        // Out from 0 to 1, the dusters exchanged at 1, in again from 1.1 to 2.1, and the hint at
        // 2.2. The exchange has to stay in the gap while the tray is away.
        Slide_Out(Tool_Panel, -From_The_Right, 1);
        Cleaner_Icon->run(after(1, engine::hide()));
        Duster_Icon->run(after(1, engine::show()));
        Slide_In(Tool_Panel, From_The_Right, 1, 1.1f);
        return Hint_After(2.2f);
    case Boards:
        Slide_Out(Tool_Panel, -From_The_Right, 1);
        // The thumbs pop up at 2.1, the moment the panel comes to rest, and the hint waits until
        // they have grown.
        Slide_In(Board_Panel, From_Below, 1, 1.1f);
        Pop_In(Board_Thumb, 1, 2.1f);
        return Hint_After(3.5f);
    case Hammer:
        Dismiss(Board_Panel, -From_Below, 1);
        Slide_In(Hammer_Icon, From_The_Right, 1, 1.1f);
        return Hint_After(2.2f);
    case Windows:
        Dismiss(Hammer_Icon, -From_The_Right, 0.5f);
        // Quicker than the boards: the panel moves from 0.5 to 1, and the thumbs start at 1.
        Slide_In(Window_Panel, From_Below, 0.5f, 0.5f);
        Pop_In(Window_Thumb, 1, 1);
        return Hint_After(2.5f);
    case End:
        Dismiss(Window_Panel, -From_Below, 0.5f);
        return End_After(1.5f);
    }
}

void Horse_View_1::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Spiders:
    case Dirt:
        return HRSV_Hand->Arrow1Indi(Above(Tool_Panel, 120));
    case Boards:
        return Show_Way(Board_Thumb, Board_Slot, {-10, 20});
    case Hammer:
        return Point_At_Hammer();
    case Windows:
        return Show_Way(Window_Thumb, Window_Shadow, {-10, 20});
    }
}

// Used while something is in the hand. For boards and windows the matching slot blinks, so
// Picked_Item must belong to the part being carried.
void Horse_View_1::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Spiders:
        if (const Sprite* spider = First_Of(Spider, Is_Untouched))
            HRSV_Hand->Arrow1Indi(Above(spider, 100));
        return;
    case Dirt:
        // Sweeps 300 to either side of the patch, and only while there is still dirt to remove.
        if (const Vec2 middle = Above(Dirt_Patch, 100), sweep{300, 0}; Is_Untouched(Dirt_Patch))
            HRSV_Hand->TowWayMove(middle - sweep, middle + sweep, -180);
        return;
    case Boards:
        return Blink(Board_Slot[Picked_Item]);
    case Hammer:
        return Point_At_Loose(Board_Slot);
    case Windows:
        return Blink(Window_Shadow[Picked_Item]);
    }
}

void Horse_View_1::On_Pick()
{
    switch (Tool_Index) {
    case Spiders:
        if (Picks_Rub_Tool(Cleaner_Icon))
            Click_Common_Action(Cleaner_Icon, Duster_Grip);
        return;
    case Dirt:
        if (Picks_Rub_Tool(Duster_Icon)) {
            Click_Common_Action(Duster_Icon, Feather_Grip);
            Frame_Animation_WO_SOUND(Tool_Sprite, 0, 1, 2, "CCV_Web_Duster_", endless, 0.1f);
        }
        return;
    case Boards:
        return Carry_Part(Board_Thumb, "HRS_SetPart_");
    // Goes to one method for both touches of this step, taking the hammer and tapping it once it
    // is parked.
    case Hammer:
        return Use_Hammer();
    case Windows:
        return Carry_Part(Window_Thumb, "HRS_WindowSet_");
    }
}

void Horse_View_1::On_Drag()
{
    // Moves made while the bar is rising are dropped before they can fade anything, which keeps
    // the fading and the bar in step.
    if (Is_Bar_Rising())
        return;
    if (Tool_Index == Spiders)
        Spider_Action();
    else if (Tool_Index == Dirt)
        Dirt_Action();
}

void Horse_View_1::On_Release()
{
    switch (Tool_Index) {
    case Boards:
        return SetPart_Action();
    case Hammer:
        return Hammer_Action(Board_Slot, {100, 32});
    case Windows:
        return SetWindow_Action();
    default:
        return Miss(Hint_Delay);
    }
}

// The work that depends on the step comes before the base method, while Picked_Item still names
// the part that was carried. Stopping both emitters covers either duster.
void Horse_View_1::Tool_End()
{
    Web_Dust_Particle->stop();
    Duster_Dust_Particle->stop();
    if (Tool_Index == Boards)
        Settle_Slot(Board_Slot[Picked_Item], false);
    else if (Tool_Index == Hammer)
        Return_Hammer("HRS_HammerTool.png");
    else if (Tool_Index == Windows)
        Settle_Slot(Window_Shadow[Picked_Item], true);
    Editing::Tool_End();
}

void Horse_View_1::View_Done()
{
    Next_View(Horse_View_2::createScene);
}

// ---- Dusting

void Horse_View_1::Spider_Action()
{
    // Only a small box at the tool's left edge, 50 wide and 70 high, counts as the part that
    // dusts, so the handle can't clean a spider.
    const Rect tool = Tool_Sprite->box(), fluff{tool.x, tool.centre().y - 20, 50, 70};
    const auto isTickled = [&](const Node* spider) { return Is_Untouched(spider) && spider->box().meets(fluff); };
    // One spider at a time, even if the box meets two, so that each move takes a single step of
    // opacity and adds a single step to the bar.
    if (Sprite* spider = First_Of(Spider, isTickled)) {
        // Without this test each move would start the wobble afresh.
        if (!spider->isBusy())
            Jelly_effect(spider, 0, 1);
        if (Dust_Off(spider, 15, Web_Dust_Particle))
            Tap_Indication();
    }
    Finish_Dusting_When_Clean();
}

void Horse_View_1::Dirt_Action()
{
    // Unlike with the spiders, the whole tool counts here, since the patch is one large target.
    if (Is_Untouched(Dirt_Patch) && Dirt_Patch->box().meets(Tool_Sprite->box()))
        Dust_Off(Dirt_Patch, 5, Duster_Dust_Particle);
    Finish_Dusting_When_Clean();
}

// One accepted move; returns whether it was the end of the target.
bool Horse_View_1::Dust_Off(Sprite* target, int opacity, ParticleSystem* dust)
{
    const bool isGone = Fade_Dirt(target, opacity);
    if (isGone) {
        Tool_Done_Sound();
        Shine_Burst(target->position());
        BridgeClass::Vibrate(30);
        HRSV_Hand->HideArrow1();
        // Takes the target out of the Is_Untouched tests, so it is neither dusted nor pointed at
        // again.
        target->setTag(Tag_Done);
    }
    // The move that finishes a target counts too. If it didn't, three spiders would give 48 moves
    // and the bar would never reach 51.
    Count_Rub(Dusting, dust);
    return isGone;
}

void Horse_View_1::Finish_Dusting_When_Clean()
{
    // The bar decides the end of the step, not the tags of the targets.
    if (!Is_Bar_Full(Dusting))
        return;
    Finish_Rub_Step(0.5f);
    Appriciation();
}

// ---- Boards and windows

void Horse_View_1::Carry_Part(const Sprites& thumbs, std::string_view prefix)
{
    // Picked_Item is read only after a successful pick. The prefix names the full-size picture,
    // which replaces the thumb in the hand.
    if (Picks_One_Of(thumbs))
        Click_Common_Action(thumbs[Picked_Item], {.Picture = Picked_Picture(prefix), .Carry = {0, 40}});
}

void Horse_View_1::SetPart_Action()
{
    Sprite* slot = Board_Slot[Picked_Item];
    if (!Is_Over(slot, Part_Reach))
        return Miss(Hint_Delay);
    // Reached only by a board that fits, so misses don't count. The fourth makes 4 == 4 and is the
    // last.
    Fit_Part(slot, ++Boards_Placed == Board_Slot.size());
}

void Horse_View_1::SetWindow_Action()
{
    Sprite* frame = Window_Shadow[Picked_Item];
    if (!Is_Over(frame, Part_Reach))
        return Miss(Hint_Delay);
    // The opening shows a shadow until now and has to take over the carried picture. Boards skip
    // this, because their slots already have the HRS_SetPart_ pictures.
    frame->setPicture(Held.Picture);
    Fit_Part(frame, ++Windows_Placed == Window_Shadow.size());
}

void Horse_View_1::Fit_Part(Sprite* slot, bool isLast)
{
    BridgeClass::Vibrate(30);
    Fit(slot, slot->position());
    slot->run(Squash(Item_Scale));
    // The last part goes on to the praise and asks for no hint, as there is nothing left to place.
    if (isLast)
        return Praise_Step();
    Hint_After(0.51f);
}

// ---- The hammer

void Horse_View_1::Use_Hammer()
{
    // A free icon is tried first; Take_Hammer then marks it Tag_Done, and the next touch is meant
    // for the parked hammer.
    if (Can_Pick(Hammer_Icon)) {
        Take_Hammer("HRS_HammerUse.png");
        // The icon's place stays visible with another picture while the hammer is out. Tool_End
        // restores the first one through Return_Hammer.
        Hammer_Icon->setPicture("HRS_Tool.png");
        Hammer_Icon->show();
    } else if (Taps_Hammer()) {
        // A blow lasts 0.2 and the sparks fly 0.1 into it, as the hammer lands. Three blows take
        // 0.6, so the call at 0.65 comes just after the last; a change in the number of blows must
        // move it too.
        Tool_Sprite->run(repeat(3, together(Blow(Numbered("HRS_FixPart_", Hammer_Board)), after(0.1f, Sparks()))));
        run(after(0.65f, call([this] { Board_Fixed(); })));
    }
}

void Horse_View_1::Board_Fixed()
{
    Finish_Target(Board_Slot.size());
    if (Boards_Fixed < Board_Slot.size())
        return;
    // The boards lie in front of the house and would cover the mended pictures that take their
    // place.
    for (Sprite* board : Board_Slot)
        board->hide();
    House_Front->setPicture("HRS_House_Front.png");
    House_Top->setPicture("HRS_House_Top.png");
}

} // namespace plimbury
