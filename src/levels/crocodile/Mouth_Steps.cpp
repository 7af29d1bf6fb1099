/*
 * Leads the mouth from step to step, with Tool_Index choosing the case in each method. Opening a
 * step slides its tools in, sends the last step's tools away and then waits for the slides before
 * hinting. Touches are passed on by step to the methods that do the work. Tooth_In_Tong cuts
 * across this: while it is set, the hint shows the delivery and letting go does not end the tool.
 */
#include "levels/crocodile/Crocodile_View_2.h"

namespace plimbury {
namespace {

// Where the hints point.
constexpr Vec2 Over_Brush{583, 304}, Over_Tong{966, 181}, Over_Plate{155, 199};

// Both tong steps use this grip, so the empty tong looks and reaches the same in either.
const Grip Tong_Grip{.Picture = "COCOCD_Use_Tonge_1.png",
                     .Anchor = {0.9, 0.2},
                     .Scale = Item_Scale - 0.2f,
                     .Probe = Crocodile_View_2::Tong_Reach};

// The two cancel out, so what slid in returns to its starting place: the paste goes from 1774 to
// 974 and back to 1774.
constexpr Vec2 Leftwards{-800, 0}, Rightwards{800, 0};

// The nodes move at the same time, so a call takes one second however many there are. show() comes
// first in case a node is hidden when its slide begins.
void Slide(std::initializer_list<Node*> nodes, Vec2 way)
{
    for (Node* node : nodes)
        node->run(sequence(show(), moveBy(1, way)));
}

} // namespace

void Crocodile_View_2::Open_Step()
{
    switch (Tool_Index) {
    case Paste:
        audio::play("Tool_Exit.mp3");
        Slide({Paste_Icon, Tool_Tray}, Leftwards);
        break;
    case Brush:
        Slide({Paste_Icon, Tool_Tray}, Rightwards);
        break;
    case Germ_Hunt:
        Slide({Brush_Icon}, Leftwards);
        break;
    case Broken_Teeth:
        audio::play("Tool_Exit.mp3");
        Slide({Tong_Icon, Tool_Tray}, Leftwards);
        Slide({Side_Plate}, Rightwards);
        break;
    case New_Teeth:
        // Out, swap, pause and back take 1 + 1 + 1 = 3 s, so the hint follows at 3.2. The tong has
        // stayed out since the last step and needs no slide.
        Side_Plate->run(sequence(moveBy(1, Leftwards), call([this] { Swap_Plate(); }), delay(1), sound("Tool_Exit.mp3"),
                                 moveBy(1, Rightwards)));
        return Hint_After(3.2f);
    case End:
        Slide({Tong_Icon, Tool_Tray}, Rightwards);
        Slide({Side_Plate}, Leftwards);
        return End_After(2.2f);
    }
    // The slides above last one second, and the hint waits just past them.
    Hint_After(1.1f);
}

// Runs while the plate is out at x = -632, so the change of teeth isn't seen.
void Crocodile_View_2::Swap_Plate()
{
    Side_Plate->setPicture("COCOCD_Side_Plate_1.png");
    for (const Jaw& jaw : Jaws) {
        jaw.Plate_Broken->hide();
        jaw.Plate_New->show();
    }
}

// ---- Hints

void Crocodile_View_2::Show_Step_Hint()
{
    // A loaded tong comes before the step's own hint, because the next thing to do is to deliver.
    if (Tooth_In_Tong)
        return Point_At_Delivery();

    switch (Tool_Index) {
    case Paste:
        return CCDV2_Hand->OneWayMove({960, 195}, Over_Brush);
    case Brush:
        // The top row is shown for as long as it has any yellow, then the bottom one.
        return CCDV2_Hand->OneWayMove({316, 238}, Yellow_Top->opacity() > 0 ? Vec2{615, 476} : Vec2{781, 268});
    case Germ_Hunt:
        // Null once the last germ is tagged, and then no hint appears.
        if (const Sprite* germ = First_Of(Germs, Is_Untouched))
            CCDV2_Hand->TapEffect(Above(germ));
        return;
    case Broken_Teeth:
        if (const auto tooth = Broken_Tooth_Hint())
            CCDV2_Hand->OneWayMove(Over_Tong, *tooth);
        return;
    case New_Teeth:
        // The tag changes as soon as a tooth is taken, so the hint moves on to the other one.
        if (Is_Untouched(Plate_New_1))
            CCDV2_Hand->OneWayMove(Over_Tong, {146, 222});
        else if (Is_Untouched(Plate_New_2))
            CCDV2_Hand->OneWayMove(Over_Tong, {172, 130});
        return;
    }
}

void Crocodile_View_2::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Paste:
        return CCDV2_Hand->TapEffect(Over_Brush);
    case Brush:
        if (Yellow_Top->opacity() > 0)
            return CCDV2_Hand->OneWayMove({376, 404}, {793, 405});
        return CCDV2_Hand->OneWayMove({373, 256}, {795, 261});
    case Broken_Teeth:
        if (const auto tooth = Broken_Tooth_Hint())
            CCDV2_Hand->TapEffect(*tooth);
        return;
    }
}

// Top tooth first, then the bottom one, and nothing once both have been taken.
std::optional<Vec2> Crocodile_View_2::Broken_Tooth_Hint() const
{
    if (Is_Untouched(Broken_Tooth_2))
        return Vec2{718, 491};
    if (Is_Untouched(Broken_Tooth_1))
        return Vec2{519, 225};
    return std::nullopt;
}

// The one hint that shows for as long as the tong holds a tooth.
void Crocodile_View_2::Point_At_Delivery()
{
    // In the New_Teeth step Tooth_In_Tong must be set, as its new tooth is read. Both callers see
    // to that.
    CCDV2_Hand->TapEffect(Tool_Index == Broken_Teeth ? Over_Plate : Above(Tooth_In_Tong->New_Tooth));
}

// ---- Touches

void Crocodile_View_2::On_Pick()
{
    switch (Tool_Index) {
    case Paste:
        if (Can_Pick(Paste_Icon))
            Click_Common_Action(Paste_Icon, {.Picture = "COCOCD_TeethPaste_Use_1.png", .Probe = Paste_Reach});
        return;
    case Brush:
        if (Picks_Rub_Tool(Brush_Icon))
            Click_Common_Action(Brush_Icon, {.Picture = "COCOCD_Brush_Side_Use.png", .Probe = Brush_Reach});
        return;
    case Germ_Hunt:
        // This step has no tool, so the touch itself does the work.
        return Tap_Germ();
    case Broken_Teeth:
        if (Can_Pick(Tong_Icon))
            Click_Common_Action(Tong_Icon, Tong_Grip);
        return;
    case New_Teeth:
        if (Can_Pick(Tong_Icon, Tag_Done)) // the broken teeth are out
            Click_Common_Action(Tong_Icon, Tong_Grip);
        return;
    }
}

// Paste has no case here because it is judged when the finger lets go.
void Crocodile_View_2::On_Drag()
{
    switch (Tool_Index) {
    case Brush:
        return Brush_Action();
    case Broken_Teeth:
        return Creck_Teeth_Action();
    case New_Teeth:
        return Put_NewTeeth_Action();
    }
}

void Crocodile_View_2::On_Release()
{
    if (Tool_Index == Paste)
        Paste_Action();
    else
        Editing::On_Release();
}

// A tong that holds a tooth stays where it is let go, and the next touch carries it on.
void Crocodile_View_2::Tool_End()
{
    // Tooth_In_Tong has to be cleared before the tool can really be ended, which Deliver_Tooth
    // does.
    if (!Tooth_In_Tong)
        Editing::Tool_End();
}

} // namespace plimbury
