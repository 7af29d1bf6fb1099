/*
 * Maps each handled sheep clean-up step to a single player gesture; a step without a case leaves
 * the player idle.
 */
#include "drive/Solver.h"
#include "levels/common/Tools.h"
#include "levels/sheep/Sheep_Cleanup_View.h"

namespace plimbury::drive {
namespace {

void Play_Pen(Player& player, int step)
{
    using enum Sheep_Cleanup_View::Steps;
    // Drop point shared by the body leaves and the cotton, so changing it moves both carries.
    constexpr Vec2 bucket{302, 100};

    switch (step) {
    case Vacuum:
        // A floor leaf qualifies only while it is both untouched and not busy.
        return player.Rub(player.Find(Leaf_Vacuum_Grip.Picture), Leaf_Vacuum_Grip.Probe, "SHCV_Floor_Leavs_?.png",
                          [](const Node* leaf) { return Is_Untouched(leaf) && !leaf->isBusy(); });
    case Coat_Leaves:
        return player.Carry(player.Find_Untouched("SHCV_BodyLeaf_?.png"), bucket);
    case Sponge:
        return Soap_Animal(player);
    case Shower:
        return Rinse_Animal(player, Shower_Grip().Probe);
    case Towel:
        return Dry_Animal(player);
    case Cotton:
        return player.Carry(player.Find_Untouched("SHCV_Body_Cotton_?.png"), bucket);
    }
}

const View_Solver Pen("Sheep_Cleanup_View", Play_Pen);

} // namespace
} // namespace plimbury::drive
