/*
 * Moves ten dishes from a tray into a cupboard, one at a time and in free order, except that a
 * stack is taken from the top. Dishes, Tray_Items and Cupboard_Slots share one index, and
 * Held_Type keeps it from On_Pick to Object_Place_Action. The order of the table also sets what
 * lies in front on the tray and what may be picked, so its rows cannot be moved freely.
 */
#include "levels/cat_kitchen/ZoomCupbord_View.h"

namespace plimbury {
namespace {

// Is_On_Top compares kinds by address, so dishes of one stack have to point to the same Kind.
struct Kind {
    const char *On_Tray, *In_Cupboard; // the prefixes of its pictures
    const char* Shadow;
};

constexpr Kind Plate{"ZTCV_Trey_Plate_", "ZCV_Cupboard_Plate_", "ZCV_Plate_Shadow.png"};
constexpr Kind Bowl{"ZTCV_Trey_Bowl_", "ZCV_Cupbord_Bowel_", "ZCV_Bowel_Shadow.png"};
constexpr Kind Cup{"ZTCV_Trey_Cupl_", "ZCV_Cupbord_Cup_", "ZCV_Cup_Shadow.png"};
constexpr Kind Spoon{"ZTCV_Trey_Spoon_", "ZCV_Cupbord_Spoon_", "ZCV_Spoon_Shadow.png"};

struct Dish {
    const Kind* Is;
    int Number;
    Vec2 On_Tray, In_Cupboard;

    std::string Picture() const { return Numbered(Is->In_Cupboard, Number); }
};

// Front to back on the tray, which is each stack from the top down.
constexpr Dish Dishes[] = {
    {&Plate, 4, {187, 140}, {421, 342}}, {&Plate, 3, {182, 124}, {355, 344}}, {&Plate, 2, {183, 107}, {283, 338}},
    {&Plate, 1, {181, 94}, {215, 340}},  {&Bowl, 2, {203, 289}, {698, 421}},  {&Bowl, 1, {198, 214}, {582, 421}},
    {&Cup, 2, {443, 169}, {682, 291}},   {&Cup, 1, {463, 129}, {574, 291}},   {&Spoon, 2, {415, 234}, {792, 265}},
    {&Spoon, 1, {415, 221}, {793, 276}},
};
// Has to name every index from 0 to 9 once, or a slot would be left without its sprite.
constexpr std::size_t Back_To_Front_In_Cupboard[] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9};
constexpr auto Dish_Indices = std::views::iota(std::size_t{0}, std::size(Dishes));

} // namespace

ZoomCupbord_View::ZoomCupbord_View() : Tidying_Room({.Background = "ZCV_BG.png", .Direction = 3})
{
    Add_Cupboard();
    Add_Tray();
    Add_Bar_And_Tool({0.5, 0}, 0);
    Begin();
}

void ZoomCupbord_View::Add_Cupboard()
{
    Cupboard_Sprite = addSprite("ZCV_Cupboard.png", {{507, 274}, Item_Scale});
    for (const std::size_t index : Back_To_Front_In_Cupboard) {
        const Dish& dish = Dishes[index];
        Cupboard_Slots[index] =
            addSprite(dish.Picture(), {.at = dish.In_Cupboard, .scale = Item_Scale, .hidden = true});
    }
    Cupboard_Front_Sprite = addSprite("ZCV_Cupboard_Front.png", {{308, 306}, Item_Scale});
}

void ZoomCupbord_View::Add_Tray()
{
    Tray_Sprite = addSprite("ZTCV_Trey_1.png", {{1710, 107}, 0.8f});
    // Added from last to first, so that index 0 ends up in front.
    for (const std::size_t index : Dish_Indices | std::views::reverse) {
        const Dish& dish = Dishes[index];
        Tray_Items[index] = Tray_Sprite->addSprite(Numbered(dish.Is->On_Tray, dish.Number), {dish.On_Tray, 0.7f});
    }
}

void ZoomCupbord_View::Open_Step()
{
    switch (Tool_Index) {
    case Putting_Away:
        Slide_In(Tray_Sprite, {-800, 0}, 0.5f);
        return Hint_After(0.51f);
    case End:
        Slide_Out(Tray_Sprite, {800, 0}, 0.5f);
        return End_After(1.2f);
    }
}

void ZoomCupbord_View::Show_Step_Hint()
{
    if (Tool_Index == Putting_Away)
        ZCV_Hand->OneWayMove({806, 129}, {406, 387});
}

bool ZoomCupbord_View::Is_On_Top(std::size_t index) const
{
    // Plate 3 (index 1) waits for plate 4 (index 0), while bowl 2 (index 4) is free at once
    // because index 3 is a plate. Testing for index 0 first keeps index - 1 from wrapping round.
    return index == 0 || Dishes[index - 1].Is != Dishes[index].Is || !Is_Untouched(Tray_Items[index - 1]);
}

void ZoomCupbord_View::On_Pick()
{
    for (const std::size_t index : Dish_Indices) {
        if (Can_Pick(Tray_Items[index]) && Is_On_Top(index)) {
            Held_Type = index;
            // The slot was built with the dish's picture, and must show the shadow before Lift
            // sets it blinking.
            Cupboard_Slots[index]->setPicture(Dishes[index].Is->Shadow);
            return Lift(Tray_Items[index], {.Picture = Dishes[index].Picture(), .Carry = {0, 20}},
                        Cupboard_Slots[index]);
        }
    }
}

void ZoomCupbord_View::Object_Place_Action()
{
    if (!Tool_Sprite->box().meets(Target_Slot->box()))
        return Miss(0.5f);

    // Must come before Put_Away, which clears Target_Slot.
    Target_Slot->setPicture(Dishes[Held_Type].Picture());
    Put_Away();
    // Ten successful placings end the step; a miss returns earlier and is not counted.
    if (Placed_Count == Tray_Items.size())
        Finish_Step(1.1f);
}

} // namespace plimbury
