/*
 * Plays the four horse views, which are mostly about fitting parts into place. Fit does the
 * carrying for all of them: it picks the item up, asks where it should go, and centres it there.
 * Fit_Where_It_Blinks and Work_Hammer only choose the item and the place.
 */
#include "drive/Solver.h"
#include "levels/horse/Horse_View_1.h"
#include "levels/horse/Horse_View_3.h"

namespace plimbury::drive {
namespace {

// Picks an item and brings its middle over the place that `aim` then gives.
void Fit(Player& player, const Node* item, const std::function<const Node*()>& aim)
{
    // The pick comes first because a place begins to blink only once its item is in hand, so `aim`
    // would find nothing before that.
    if (!player.Pick(item))
        return;
    if (const Node* place = aim()) {
        const Vec2 target = Box_Of(place).centre();
        player.Slide_To(target);
        // The item need not hang centred on the finger, so a second slide makes up the difference.
        // If the finger at x = 500 leaves the item's middle at 480, it moves on to 520, and the
        // middle comes to 500.
        player.Slide_To(target + target - Box_Of(player.Tool()).centre(), 0.1f);
    }
    player.Up();
}

void Fit_Where_It_Blinks(Player& player, const std::string& items, const std::string& places)
{
    // Being busy is what tells a blinking place from one that merely shows.
    const auto blinks = [](const Node* place) { return place->isShown() && place->isBusy() && Is_Untouched(place); };
    Fit(player, player.Find_Untouched(items), [&] { return player.Find(places, blinks); });
}

void Work_Hammer(Player& player, const std::string& icon, const std::string& targets)
{
    // A part tagged Tag_Done has been put in place but still wants hammering.
    const auto isLoose = [](const Node* target) { return target->isShown() && target->tag() == Tag_Done; };
    // Hammering takes two kinds of turn: while no hammer is shown, the icon is brought to a loose
    // part, and once it is shown, it is tapped.
    if (player.Tool()->isShown())
        player.Tap(player.Tool());
    else
        Fit(player, player.Find_Untouched(icon), [&] { return player.Find(targets, isLoose); });
}

void Play_Outside(Player& player, int step)
{
    using enum Horse_View_1::Steps;
    switch (step) {
    case Spiders:
        return player.Rub(player.Find_Shown("LCV_Dust_Cleanr_Use.png"), {0, 100}, "HRS_Spider_?.png", Is_Untouched);
    case Dirt:
        return player.Rub(player.Find_Shown("CCV_Web_Duster_2.png"), {0, 100}, "HRS_Dirt.png", Is_Untouched);
    case Boards:
        return Fit_Where_It_Blinks(player, "HRS_BrokenThumb_?.png", "HRS_SetPart_?.png");
    case Hammer:
        return Work_Hammer(player, "HRS_HammerTool.png", "HRS_SetPart_?.png");
    case Windows:
        return Fit_Where_It_Blinks(player, "HRS_WindowThumb_?.png", "HRS_Shadow_?.png");
    }
}

void Play_Inside(Player& player, int)
{
    // The step is ignored, since every turn here is the same fitting move.
    Fit_Where_It_Blinks(player, "HRS_Thumb2_?.png", "HRS_SetPart2_?.png");
}

void Play_Hoof(Player& player, int step)
{
    using enum Horse_View_3::Steps;
    // Screws and holes share one picture. A hole has opacity 0, while a screw that waits is solid,
    // untouched and not busy.
    const auto isEmpty = [](const Node* hole) { return hole->opacity() == 0; };
    const auto waits = [](const Node* screw) { return Is_Solid(screw) && Is_Untouched(screw) && !screw->isBusy(); };
    switch (step) {
    case Shoe:
        // The shoe and its place have the same picture too; the place is the one that blinks after
        // the shoe is picked.
        return Fit_Where_It_Blinks(player, "HRS_Shoe.png", "HRS_Shoe.png");
    case Screws:
        return Fit(player, player.Find("HRS_Screw_1.png", waits),
                   [&] { return player.Find("HRS_Screw_1.png", isEmpty); });
    case Hammer:
        return Work_Hammer(player, "HRS_Hammer.png", "HRS_Screw_1.png");
    }
}

void Play_Paddock(Player& player, int)
{
    Fit_Where_It_Blinks(player, "HRS4_Thumb_?.png", "HRS4_Thumb_?.png");
}

const View_Solver Outside("Horse_View_1", Play_Outside);
const View_Solver Inside("Horse_View_2", Play_Inside);
const View_Solver Hoof("Horse_View_3", Play_Hoof);
const View_Solver Paddock("Horse_View_4", Play_Paddock);

} // namespace
} // namespace plimbury::drive
