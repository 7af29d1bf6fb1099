/*
 * Plays the stove and then the chimney's cap and hood through their three views. Each function
 * makes one attempt at the current step, mostly by carrying an item to its place or rubbing a tool
 * over what is left to do. Targets are looked up anew on each call, so an attempt that fell short
 * is simply repeated.
 */
#include "drive/Solver.h"
#include "levels/cat_kitchen/ZoomChimni1_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomChimni2_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomChimni3_Cleanup_View.h"

namespace plimbury::drive {
namespace {

// A utensil's place is its twin, which shows and blinks once the utensil is in hand.
void Play_Stove(Player& player, int)
{
    if (!player.Pick(player.Find_Untouched("ZSCV_Kitchen_Obj_?.png")))
        return;
    // The twin is found by the picture of the tool in hand, so this only works after Pick.
    if (const Node* place = player.Find_Shown(player.Tool()->pictureName()))
        player.Slide_To(Box_Of(place).centre() - Vec2{0, 50});
    player.Up();
}

void Pull_Cap(Player& player, int step)
{
    if (step != ZoomChimni1_Cleanup_View::Pulling)
        return;
    // With the cap's position at (568, 500), the finger goes down at (568, 400) and pulls to (568,
    // 260).
    const Vec2 handle = Position_Of(player.Find("ZCCV1_Cap_Back.png")) - Vec2{0, 100}; // it hangs by its top
    player.Drag(handle, handle - Vec2{0, 140}, 0.5f);
}

void Wash_Cap(Player& player, int step)
{
    // Taking off the probe puts that point of the cap, not the finger, over the dustbin: for a
    // dustbin at (900, 150) and a probe of (20, 40) the finger ends at (880, 110).
    if (step == ZoomChimni2_Cleanup_View::Emptying)
        player.Carry(player.Find_Untouched(Full_Cap_Grip.Picture),
                     Position_Of(player.Find("ZCCV1_Dustbin_Back.png")) - Full_Cap_Grip.Probe);
    else
        Soap_Animal(player, Dish_Sponge_Grip.Picture, "ZWV_Foam.png");
}

void Clean_Hood(Player& player, int step)
{
    using Hood = ZoomChimni3_Cleanup_View;
    const std::string stains = "ZCCV1_Dirt_?_?.png", towel = "ZCCV1_Towel_Thumb.png";
    switch (step) {
    case Hood::Refitting:
        return player.Carry(player.Find_Untouched("ZCCV1_Cap_Back1.png"), {567, 200});
    case Hood::Drying:
        // While drying, the stains left to do are the ones that are still invisible and untouched.
        // Wiping below asks only that they be untouched.
        return player.Rub(player.Find_Shown(Dryer_Grip.Picture), Dryer_Grip.Probe, stains,
                          [](const Node* stain) { return !stain->isVisible() && Is_Untouched(stain); });
    case Hood::Soaping:
        return player.Carry(player.Find_Shown("ZCCV1_Shampoo_1.png"), Position_Of(player.Find(towel)));
    case Hood::Wiping:
        return player.Rub(player.Find_Shown(towel), {}, stains, Is_Untouched);
    }
}

const View_Solver Stove("ZoomStoveCleanup_View", Play_Stove);
const View_Solver Cap_Pull("ZoomChimni1_Cleanup_View", Pull_Cap);
const View_Solver Cap_Wash("ZoomChimni2_Cleanup_View", Wash_Cap);
const View_Solver Hood("ZoomChimni3_Cleanup_View", Clean_Hood);

} // namespace
} // namespace plimbury::drive
