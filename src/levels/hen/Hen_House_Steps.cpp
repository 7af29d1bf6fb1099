/*
 * Runs the hen house from the first web to the caught eggs, with Tool_Index choosing the branch in
 * nearly every method. Open_Step brings the tools of a step in and asks for a hint, On_Pick puts
 * one in the hand, and On_Drag or On_Release passes the movement to the action of that step.
 * Finish_Step closes a step, as the popup and the countdown show. The slides are relative moves,
 * so each tool must come in once and leave once to end up where it belongs.
 */
#include "levels/hen/Hen_Cleanup_View.h"
#include "levels/hen/Hen_Cleanup_View1.h"

namespace plimbury {
namespace {

// The length matches the distance at which the constructor parks the tools: the tray goes from x
// 1500 to 1000.
constexpr Vec2 Leftwards{-500, 0}, Rightwards{500, 0}, Upwards{0, 500}, Downwards{0, -500};
constexpr Vec2 Over_Grass{277, 160};

const Grip Web_Cleaner_Grip{.Picture = "LCV_Dust_Cleanr_Use.png", .Anchor = {0.5, 0.3}, .Probe = {0, 130}};
const Grip Wall_Brush_Grip{
    .Picture = "CCV_Web_Duster_2.png", .Anchor = {0.5, 0.2}, .Scale = Item_Scale - 0.4f, .Probe = {0, 50}};
const Grip Rake_Grip{.Picture = "HCV_Rack_Thumb.png", .Anchor = {0.8, 0.8}, .Probe = {-80, -200}};

// Counting from 1.
int Number_In(const std::vector<Sprite*>& series, const Sprite* member)
{
    // For the third member this gives 2 + 1 = 3. A sprite that isn't in the series gives size() +
    // 1, which is no valid number, so pass members only.
    return static_cast<int>(std::ranges::find(series, member) - series.begin()) + 1;
}

} // namespace

void Hen_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Webs:
        Slide_In(Tool_Panel, Leftwards, 0.5f);
        return Hint_After(0.51f);
    case Dust:
        // The icons change places at 0.5, when the tray has just gone out and before it starts
        // back at 0.51, so the change isn't seen. The tray is both the leaving and the coming tool
        // here.
        Web_Cleaner_Icon->run(after(0.5f, engine::hide()));
        Wall_Brush_Icon->run(after(0.5f, engine::show()));
        return Swap_Tools(Tool_Panel, Tool_Panel);
    case Trash:
        return Swap_Tools(Tool_Panel, Trash_Bucket);
    case Rake:
        return Swap_Tools(Trash_Bucket, Rake_Icon);
    case Feeding:
        Serve_Foods();
        return Choose_Wishes();
    case Egg_Hint:
        // Undoes Serve_Foods, taking y from 71 back to -429. The popup waits until the food is
        // gone.
        for (Sprite* food : Food)
            food->run(backIn(moveBy(0.5f, Downwards)));
        return schedule(&Hen_Cleanup_View::Open_Hint_Popup, 1.1f);
    case Countdown:
        return Count_Down();
    case Eggs:
        Slide_In(Egg_Bucket, Upwards, 0.5f, 0.51f);
        // The bucket starts at 0.51 and rises for 0.5, so the first egg timer is set at 1.01, once
        // it is in place. After that it fires every 3 seconds.
        return Egg_Bucket->run(after(1.01f, call([this] { scheduleEvery(&Hen_Cleanup_View::Egg_Genrate_Action, 3); })));
    case End:
        audio::play("HCV_Chiken_SFX.mp3");
        // The player may have left the bucket anywhere along x, so this move is absolute and not a
        // slide.
        Egg_Bucket->run(moveTo(0.5f, {581, 95}));
        return End_After(2);
    }
}

void Hen_Cleanup_View::Swap_Tools(Node* leaving, Node* coming)
{
    // The old tool leaves from 0 to 0.5, the new one comes from 0.51 to 1.01, and the hint follows
    // at 1.1, when nothing moves any more.
    Slide_Out(leaving, Rightwards, 0.5f);
    Slide_In(coming, Leftwards, 0.5f, 0.51f);
    Hint_After(1.1f);
}

void Hen_Cleanup_View::Serve_Foods()
{
    // The foods follow each other by 0.1: the first starts at 0.1, the fifth at 0.5, and all are
    // up at 1.0.
    for (float turn = 1; Sprite * food : Food)
        Slide_In(food, Upwards, 0.5f, 0.1f * turn++);
}

void Hen_Cleanup_View::Open_Hint_Popup()
{
    audio::play("PanelIn.mp3");
    Hint_Popup->run(backOut(scaleTo(0.5f, Item_Scale)));
    Black_Screen->run(backOut(fadeTo(0.2f, 200)));
}

// The room stays dark for the countdown.
void Hen_Cleanup_View::Close_Hint_Popup()
{
    audio::play("PanelOut.mp3");
    // The step is finished from inside the sequence, so the countdown can't start while the popup
    // is still shrinking.
    Hint_Popup->run(sequence(backIn(scaleTo(0.5f, 0)), call([this] { Finish_Step(0.5f); })));
}

void Hen_Cleanup_View::Count_Down()
{
    // Each label takes 0.2 + 0.2 + 0.2 = 0.6, the same as the gap between starts, so one is gone
    // as the next appears. The four end at 2.4, which is when the screen below begins to clear.
    // Change these numbers together.
    for (float turn = 0; Sprite * label : Countdown_Label)
        label->run(after(0.6f * turn++, backOut(scaleTo(0.2f, 1)), delay(0.2f), fadeTo(0.2f, 0)));
    Black_Screen->run(after(2.4f, fadeTo(0.2f, 0), delay(0.3f), call([this] { Finish_Step(0.5f); })));
}

// Shows the way from a tool to its work; Show_Tool_Hint shows where to use it. Steps without a
// case get no hand from here.
void Hen_Cleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Webs:
        if (const Sprite* web = First_Of(Spider_Web, Is_Untouched))
            HCV_Hand->OneWayMove(Tool_Panel->position(), Above(web));
        return;
    case Dust:
        return HCV_Hand->OneWayMove(Above(Tool_Panel), {562, 266});
    case Trash:
        if (const Sprite* object = First_Of(Trash_Objects(), Is_Untouched))
            HCV_Hand->OneWayMove(Above(object), {972, 128});
        return;
    case Rake:
        if (Is_Untouched(Rake_Icon))
            HCV_Hand->OneWayMove({1054, 279}, Over_Grass);
        return;
    }
}

void Hen_Cleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Webs:
        if (const Sprite* web = First_Of(Spider_Web, Is_Untouched))
            HCV_Hand->TapEffect(Above(web));
        return;
    case Dust:
        return HCV_Hand->OneWayMove({409, 274}, {756, 275});
    case Trash:
        return HCV_Hand->TapEffect({972, 178});
    case Rake:
        return HCV_Hand->TapEffect(Over_Grass);
    }
}

void Hen_Cleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Webs:
        return Pick_From_Tray(Web_Cleaner_Icon, Web_Cleaner_Grip);
    case Dust:
        return Pick_From_Tray(Wall_Brush_Icon, Wall_Brush_Grip);
    case Trash:
        if (Sprite* object = First_Picked(Trash_Objects())) {
            // Counted from 1, like the indices of Trash_Copy, and not like those of Dirty_Object.
            Trash_Index = Number_In(Dirty_Object, object);
            Click_Common_Action(object, {.Picture = object->pictureName(), .Carry = {0, 40}});
        }
        return;
    case Rake:
        if (Can_Pick(Rake_Icon))
            Click_Common_Action(Rake_Icon, Rake_Grip);
        return;
    case Feeding:
        if (Sprite* food = First_Picked(Food)) {
            Food_Index = Number_In(Food, food);
            Click_Common_Action(food, {.Picture = food->pictureName(), .Carry = {0, 20}});
        }
        return;
    case Egg_Hint:
        if (Can_Pick(Hint_Play_Button)) {
            Tap_Sound();
            // The button is marked as used before the popup begins to close.
            Hint_Play_Button->setTag(Tag_Done);
            Close_Hint_Popup();
        }
        return;
    }
}

// The tray is out of the way while its tool is in hand.
void Hen_Cleanup_View::Pick_From_Tray(Sprite* icon, const Grip& grip)
{
    // A touch that picks nothing must leave the tray visible, so this test comes before hide().
    if (!Picks_Rub_Tool(icon))
        return;
    Tool_Panel->hide();
    Click_Common_Action(icon, grip);
}

// The rake in the grass and the egg bucket answer to a bare finger.
void Hen_Cleanup_View::onTouchesMoved()
{
    if (Is_Dragging)
        Editing::onTouchesMoved();
    else if (Rake_Icon->tag() == Tag_Done && Is_Touched(Tool_Sprite) && !Tool_Sprite->isBusy())
        Push_Rake();
    else if (Tool_Index == Eggs && !Egg_Bucket->isBusy())
        Egg_Bucket->setPosition({Touch_Pos.x, Egg_Bucket->position().y});
}

void Hen_Cleanup_View::On_Drag()
{
    switch (Tool_Index) {
    case Webs:
        return WebClean_Action();
    case Dust:
        return DustClean_Action();
    case Rake:
        return GrassMove_Action();
    }
}

void Hen_Cleanup_View::On_Release()
{
    switch (Tool_Index) {
    case Trash:
        return TrashObject_Action();
    case Feeding:
        return HenFeed_Action();
    default:
        return Editing::On_Release();
    }
}

void Hen_Cleanup_View::Tool_End()
{
    // Brings back the tray that Pick_From_Tray hid, once the tool has had Return_Time, here 0.2
    // seconds, to travel home. Food, trash and rake have other parents and leave the tray alone.
    if (Held_Icon->parent() == Tool_Panel)
        Tool_Panel->run(after(Setup.Return_Time, engine::show()));
    Editing::Tool_End();
}

void Hen_Cleanup_View::View_Done()
{
    Next_View(Hen_Cleanup_View1::createScene);
}

} // namespace plimbury
