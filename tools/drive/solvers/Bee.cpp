/*
 * Plays the two bee views, one attempt per call. The garden is played by rubbing a tool over
 * whatever is still untouched, the machine by one tap or carry for each step.
 */
#include "drive/Solver.h"
#include "levels/bee/Honey_View_1.h"
#include "levels/bee/Honey_View_2.h"

namespace plimbury::drive {
namespace {

void Play_Garden(Player& player, int step)
{
    // With the finger at (300, 400) the water lands at (485, 350), so it is this point, not the
    // finger, that has to pass over the flowers.
    constexpr Vec2 water{185, -50}, mist{110, 117}; // from the finger

    if (player.View()->Is_Holding()) // its touch was cancelled, and the next one sends it home
        player.Tap(Screen_Centre);
    else if (step == Honey_View_1::Watering)
        player.Rub(player.Find_Shown("HNYB_Watering.png"), water, "HNYB_Flower_?.png", Is_Untouched);
    else if (step == Honey_View_1::Spraying)
        player.Rub(player.Find_Shown("HNYB_SprayBottle_1.png"), mist, "HNYB_PyrateBee.png", Is_Untouched);
}

void Play_Machine(Player& player, int step)
{
    using enum Honey_View_2::Steps;

    // Take_A_Turn has already tried one tap by now, so this is for a tool that stayed in hand
    // after it.
    if (player.View()->Is_Holding())
        return player.Tap(Screen_Centre);
    switch (step) {
    case Opening:
        return player.Tap(player.Find("HNYB_HouseTop.png", Is_Untouched));
    case Hive:
        return player.Carry(player.Find("HNYB_House_2.png"), {468, 300});
    case Crank:
        return player.Tap(player.Find("HNYB_HoneyMachine_4.png"));
    case Tap:
        return player.Tap(player.Find("HNYB_HoneyMachine_5.png"));
    case Bottle:
        return player.Carry(player.Find_Shown("HNYB_HoneyBottleBack.png"), {825, 75});
    }
}

const View_Solver Garden("Honey_View_1", Play_Garden), Machine("Honey_View_2", Play_Machine);

} // namespace
} // namespace plimbury::drive
