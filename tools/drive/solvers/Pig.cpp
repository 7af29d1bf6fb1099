/*
 * Turns the current step of the pig clean-up into one player gesture: a tap, a carry to a fixed
 * point, a rub with a tool, or a shared soap, rinse or dry helper. A step without a case does
 * nothing.
 */
#include "drive/Solver.h"
#include "levels/common/Tools.h"
#include "levels/pig/Pig_Cleanup_View.h"

namespace plimbury::drive {
namespace {

void Play_Sty(Player& player, int step)
{
    using enum Pig_Cleanup_View::Steps;
    switch (step) {
    case Mud_Jumps:
        return player.Tap(player.Find_Untouched("Pig"));
    case Lift_Out:
        return player.Carry(player.Find("Pig"), {277, 170});
    case Vacuum:
        // Mud is filtered with Is_Solid, unlike the grass below, which uses Is_Untouched.
        return player.Rub(player.Find("PCV_Vaccum_Thumb.png"), Vacuum_Grip.Probe, "PCV_Mud.png", Is_Solid);
    case Cutter:
        return player.Rub(player.Find(Cutter_Grip.Picture), Cutter_Grip.Probe, "PCV_Grass.png", Is_Untouched);
    case Sponge:
        return Soap_Animal(player);
    case Shower:
        return Rinse_Animal(player, Shower_Grip().Probe);
    case Towel:
        return Dry_Animal(player);
    case Feeding:
        return player.Carry(player.Find_Untouched("PCV_Fruit_?.png"), {560, 250});
    }
}

const View_Solver Sty("Pig_Cleanup_View", Play_Sty);

} // namespace
} // namespace plimbury::drive
