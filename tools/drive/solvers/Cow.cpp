/*
 * Plays the whole cow level, which is a single view with ten steps. Each call makes one attempt at
 * the current step: a carry, a tap or a rub with that step's tool. The washing steps use the
 * shared helpers.
 */
#include "drive/Solver.h"
#include "levels/common/Tools.h"
#include "levels/cow/Cow_Cleanning_View.h"

namespace plimbury::drive {
namespace {

void Play_Barn(Player& player, int step)
{
    using enum Cow_Cleanning_View::Steps;
    // Hay with this picture can also hang under another node, so only the view's own children
    // count as lying on the floor.
    const auto liesOnFloor = [&](const Node* hay) { return hay->parent() == player.View() && Is_Untouched(hay); };

    switch (step) {
    case Hay:
        return player.Carry(player.Find("CCV_Hay_Floor.png", liesOnFloor), {683, 140});
    case Vacuum:
        return player.Rub(player.Find("PCV_Vaccum_Thumb.png"), Vacuum_Grip.Probe, "CCV_Floor_Water?.png", Is_Untouched);
    case Duster:
        return player.Rub(player.Find(Duster_Grip.Picture), Duster_Grip.Probe, "CCV_House_Dirt.png", Is_Untouched);
    case Insects:
        return player.Tap(player.Find_Untouched("CCV_INSECTS?.png"));
    case Sponge:
        return Soap_Animal(player);
    case Shower:
        // With the finger at (500, 200) the probe is at (370, 320).
        return Rinse_Animal(player, {-130, 120});
    case Towel:
        return Dry_Animal(player);
    case Feeding:
        return player.Carry(player.Find("CCV_Basket_Hay?.png"), {414, 330});
    case Milking:
        // This taps a fixed point, with no node looked up.
        return player.Tap(Vec2{663, 234});
    case Bottling:
        return player.Carry(player.Find("CCV_Stall_MilkBucket.png"), {600, 300});
    }
}

const View_Solver Barn("Cow_Cleanning_View", Play_Barn);

} // namespace
} // namespace plimbury::drive
