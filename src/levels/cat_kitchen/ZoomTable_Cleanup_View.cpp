/*
 * The player first carries eight things from the table to a tray, then wipes the table with a
 * towel. Tool_Index decides which of the two jobs a touch, a drag, a release or a hint belongs to.
 * While clearing, a pick chooses a free slot on the tray and the release tests against it; while
 * wiping, each accepted drag thins the dirt and fills the bar. Open_Step swaps the trays between
 * the two jobs, timing the slides so that one has left before the other comes.
 */
#include "levels/cat_kitchen/ZoomTable_Cleanup_View.h"

#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"

namespace plimbury {
namespace {

constexpr Vec2 Leftwards{-500, 0}, Rightwards{500, 0};

// A spoon, a fork, a bowl, a cup and four plates. The plates share their places, as a stack.
constexpr Vec2 On_Table[] = {{640, 178}, {258, 236}, {538, 329}, {618, 239},
                             {434, 202}, {360, 287}, {732, 291}, {835, 233}};
// These points are in the tray's own space, since the slots are its children and slide with it.
// The first four match the things in the row above one to one; the last four are the pile of
// plates.
constexpr Vec2 On_Tray[] = {{407, 212}, {407, 165}, {204, 214}, {429, 95},
                            {192, 107}, {192, 122}, {192, 137}, {192, 155}};
// Counted from 1, like Picked_Object.
constexpr int First_Plate = 5;

constexpr Size Working_Spot{20, 20}; // the middle of a carried thing, the right edge of the towel
// Each rub takes 5 from the dirt's opacity, so 51 rubs take a full 255 to nothing just as the bar
// fills. Change the two together.
constexpr Rub_Rule Table_Rub{.Moves = 51, .Fill_Time = 0.1f, .Sound = "Broom_Sfx.mp3", .Sound_Time = 0.76f};
const Grip Table_Towel_Grip{.Picture = "ZTCV_Towel_Thumb.png", .Anchor = {0.5, 0.5}};

} // namespace

ZoomTable_Cleanup_View::ZoomTable_Cleanup_View() : Tidying_Room({.Background = "ZTCV_BG.png", .Rearm_Delay = 0.5f})
{
    Table_Sprite = addSprite("ZTCV_Table.png", {{556, 150}, Item_Scale});
    Table_Dirt_Sprite = addSprite("ZTCV_Table_Dirt.png", {{527, 236}, Item_Scale});
    for (int number = 1; const Vec2 at : On_Table)
        Table_Objects.push_back(addSprite(Numbered("ZTCV_Table_Object_", number++), {at, Item_Scale}));

    // The widest screens would show the edge of the waiting tray.
    Tray_Sprite = addSprite("ZTCV_Trey_1.png", {.at = {1455, 386}, .scale = Item_Scale, .hidden = true});
    for (int number = 1; const Vec2 at : On_Tray)
        Tray_Slots.push_back(
            Tray_Sprite->addSprite(Numbered("ZTCV_Trey_Object_Shadow_", number++), {.at = at, .hidden = true}));
    Towel_Tray_Sprite = addSprite("ZTCV_Trey_2.png", {{1471, 127}, Item_Scale});
    Towel_Icon = Add_Icon(Table_Towel_Grip, {1466, 131});

    Add_Bar_And_Tool({0.5, 0.5});
    Towel_Particle = Add_Emitter(Tool_Sprite, "ZCCV1_Towel_Particle.plist", {.at = {175, 102}, .scale = 1.3f, .z = -1});
    Begin();
}

void ZoomTable_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Clearing:
        Slide_In(Tray_Sprite, Leftwards, 1);
        return Hint_After(1.1f);
    case Wiping:
        // The tray is gone after 1 s and is then hidden. The towel and its tray are separate
        // sprites, so both get the same 1.1 s wait and the same 500 to the left, and the hint at
        // 2.2 s finds them at rest.
        Slide_Out(Tray_Sprite, Rightwards, 1);
        Tray_Sprite->run(after(1, engine::hide()));
        Slide_In(Towel_Tray_Sprite, Leftwards, 1, 1.1f);
        Towel_Icon->run(after(1.1f, backOut(moveBy(1.1f, Leftwards))));
        return Hint_After(2.2f);
    case End:
        Slide_Out(Towel_Tray_Sprite, Rightwards, 1);
        Slide_Out(Towel_Icon, Rightwards, 1);
        return End_After(2.2f);
    }
}

void ZoomTable_Cleanup_View::Show_Step_Hint()
{
    // A thing still on the table comes before the towel, which is hinted at only once none is
    // left.
    if (const Sprite* object = First_Of(Table_Objects, Is_Untouched))
        ZTCV_Hand->OneWayMove(Above(object), {957, 438});
    else if (Tool_Index == Wiping)
        ZTCV_Hand->OneWayMove(Above(Towel_Icon), {530, 263});
}

void ZoomTable_Cleanup_View::Show_Tool_Hint()
{
    if (Tool_Index == Wiping)
        ZTCV_Hand->TowWayMove({261, 270}, {816, 261});
}

void ZoomTable_Cleanup_View::On_Pick()
{
    if (Sprite* object = First_Picked(Table_Objects)) {
        Take_Object(object);
    } else if (Tool_Index == Wiping && Picks_Rub_Tool(Towel_Icon)) {
        Click_Common_Action(Towel_Icon, Table_Towel_Grip);
        Tool_Sprite->run(Towel_Swing());
    }
}

void ZoomTable_Cleanup_View::On_Drag()
{
    if (Tool_Index == Wiping)
        Towel_Clean_Action();
}

void ZoomTable_Cleanup_View::On_Release()
{
    if (Tool_Index == Clearing)
        return Place_Object_Action();
    Editing::On_Release();
}

void ZoomTable_Cleanup_View::Take_Object(Sprite* object)
{
    Picked_Object = 1 + static_cast<int>(std::ranges::find(Table_Objects, object) - Table_Objects.begin());
    // A plate may take any free place in the pile, and the rest only their own. Plate 7 skips
    // min(7, 5) - 1 = 4 slots and gets the first free one after them; the cup, number 4, skips 3
    // and gets the fourth.
    const auto itsPlaces = Tray_Slots | std::views::drop(std::min(Picked_Object, First_Plate) - 1);
    Lift(object, {.Picture = object->pictureName(), .Carry = {0, 20}}, First_Of(itsPlaces, Is_Untouched));
}

void ZoomTable_Cleanup_View::Place_Object_Action()
{
    // Only a 20 by 20 spot at the middle of the carried thing has to touch the slot, so a mere
    // overlap of edges is a miss.
    if (!Rect::around(Tool_Sprite->box().centre(), Working_Spot).meets(Unscaled_Box(this, Target_Slot)))
        return Miss(0.5f);

    // The slot takes the picture of the thing carried, because a plate's slot need not have its
    // number.
    Target_Slot->setPicture(Numbered("ZTCV_Trey_Object_", Picked_Object));
    Put_Away();
    if (Placed_Count < Table_Objects.size())
        return Hint_After(0.5f);
    Appriciation();
    Finish_Step(1.1f);
}

void ZoomTable_Cleanup_View::Towel_Clean_Action()
{
    // Drags that come while the bar still rises are dropped, so quick movement cannot count faster
    // than the bar fills.
    if (Is_Bar_Rising())
        return;

    const Rect towel = Tool_Sprite->box();
    const Rect edge = Rect::around({towel.right(), towel.centre().y}, Working_Spot);
    if (edge.meets(Table_Dirt_Sprite->box()) && Is_Untouched(Table_Dirt_Sprite))
        Wipe_Dirt(*this, Table_Dirt_Sprite, Table_Rub, Towel_Particle);
    // This stands outside the test above so that a later drag can still end the step when the dirt
    // is already done and takes no more rubs.
    if (Is_Bar_Full(Table_Rub)) {
        Appriciation();
        Finish_Rub_Step(1);
    }
}

} // namespace plimbury
