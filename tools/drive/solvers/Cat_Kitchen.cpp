/*
 * Plays the four cleaning views of the cat's kitchen: tapping buttons, clearing and wiping the
 * table, sponging the dishes and filling the cupboard. The table and the cupboard share Put_Away
 * and differ in how they choose the item.
 */
#include "drive/Solver.h"
#include "levels/cat_kitchen/ZoomTable_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomWashing_View.h"

namespace plimbury::drive {
namespace {

// Carries an item to whichever place begins to blink for it.
void Put_Away(Player& player, const Node* item, const std::string& shadows)
{
    // The item must be in hand before the search below, because its place shows only from then on.
    if (!player.Pick(item))
        return;
    if (const Node* slot = player.Find_Shown(shadows))
        player.Slide_To(Position_Of(slot) - Vec2{0, 60});
    // The finger is lifted even when no place was found; the next call then tries again.
    player.Up();
}

void Play_Kitchen(Player& player, int)
{
    player.Tap(player.Find_Untouched("CKCV_Btn?.png"));
}

void Play_Table(Player& player, int step)
{
    if (step == ZoomTable_Cleanup_View::Clearing)
        Put_Away(player, player.Find_Untouched("ZTCV_Table_Object_?.png"), "ZTCV_Trey_Object_Shadow_?.png");
    else
        player.Rub(player.Find_Shown("ZTCV_Towel_Thumb.png"), {}, "ZTCV_Table_Dirt.png", Is_Untouched);
}

void Play_Washing_Up(Player& player, int)
{
    // Foam that is shown but has opacity 0 marks a spot that the sponge has yet to cover.
    player.Rub(player.Find_Shown(Dish_Sponge_Grip.Picture), {}, "ZWV_Foam.png",
               [](const Node* foam) { return foam->isShown() && foam->opacity() == 0; });
}

// Whatever is foremost on the tray is on top of its stack.
void Play_Cupboard(Player& player, int)
{
    // The list runs from back to front, so reading it in reverse meets the foremost dish first.
    const std::vector<const Node*> dishes = player.All("ZTCV_Trey_*_?.png");
    Put_Away(player, First_Of(dishes | std::views::reverse, Is_Untouched), "ZCV_*_Shadow.png");
}

const View_Solver Kitchen("CatKitchen_Cleanup_View", Play_Kitchen);
const View_Solver Table("ZoomTable_Cleanup_View", Play_Table);
const View_Solver Washing_Up("ZoomWashing_View", Play_Washing_Up);
const View_Solver Cupboard("ZoomCupbord_View", Play_Cupboard);

} // namespace
} // namespace plimbury::drive
