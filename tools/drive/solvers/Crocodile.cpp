/*
 * Plays the crocodile's pond and then its mouth. Most steps carry one item to a fixed point or rub
 * a tool over the targets that remain. The two pairs of tongs work differently: they give Rub a
 * function that names the next point to go to, so one touch can fetch things and deliver them.
 */
#include "drive/Solver.h"
#include "levels/crocodile/Crocodile_View_1.h"
#include "levels/crocodile/Crocodile_View_2.h"

namespace plimbury::drive {
namespace {

// Both are points on the screen where a carried item is dropped; the Dustbin also serves as an aim
// for the tongs.
constexpr Vec2 Cart{170, 150}, Dustbin{245, 220};

// Not one of the copies in the cart or the dustbin.
const Node* Find_Litter(const Player& player, const std::string& pattern, const Node* holder)
{
    return player.Find(pattern, [&](const Node* item) {
        // Items of the view itself must be visible to count. Those on another holder, such as the
        // leaves on the crocodile, count without that test.
        return item->parent() == holder && Is_Untouched(item) && (item->isVisible() || holder != player.View());
    });
}

void Blow_Leaves(Player& player)
{
    const Node* blower = player.Find("COCOD_Blower.png");
    // The probe is measured from the node as it is now: a box corner at (420, 260) and a position
    // of (300, 200) give (120, 60).
    player.Rub(blower, blower->box().corner() - blower->position(), "COCOD_Leaf_?.png", Is_Untouched);
}

void Pull_Creepers(Player& player)
{
    // The aim is a function because the creepers change as the tongs work. Once no untouched
    // creeper is left, it names the Dustbin.
    player.Rub(player.Find("COCOD_Tong.png"), Crocodile_View_1::Tong_Reach, [&] {
        const Node* creeper = player.Find_Untouched("COCOD_Creeper_?.png");
        return creeper ? Position_Of(creeper) : Dustbin;
    });
}

void Play_Pond(Player& player, int step)
{
    using enum Crocodile_View_1::Steps;
    const Skeleton* crocodile = player.Animal("Crocodile");
    // A cancelled touch leaves its tool in hand until the next one ends.
    if (step != Tong && player.View()->Is_Holding())
        return player.Tap(Screen_Centre);

    // The check above leaves out Tong, so Pull_Creepers also runs while the tongs are in hand.
    switch (step) {
    case Algae:
        return player.Carry(Find_Litter(player, "COCOD_Algea_?.png", player.View()), Cart);
    case Blower:
        return Blow_Leaves(player);
    case Garbage:
        return player.Carry(Find_Litter(player, "COCOD_LeafGarbage.png", player.View()), Dustbin);
    case Tong:
        return Pull_Creepers(player);
    case Ashore:
        return player.Carry(crocodile, {570, 180});
    case Body_Leaves:
        // The finger stops at (245, 170), 50 below the point used for the other litter.
        return player.Carry(Find_Litter(player, "COCOD_LeafDirt_?.png", crocodile), Dustbin - Vec2{0, 50});
    case Bottle:
        return player.Carry(player.Find_Untouched("COCOD_Bottle_1.png"), {900, 175});
    case Sponge:
        return Soap_Animal(player, "COCOD_Sponge.png", "COCOD_Foam.png");
    case Water_On:
    case Water_Off:
        // The pattern fits either picture of the valve, so one line serves for turning it on and
        // off.
        return player.Tap(player.Find("COCOD_Valve_?.png"));
    case Towel:
        return Dry_Animal(player, "COCOD_Towel_Thumb.png", "COCOD_WaterDrop.png");
    case Magnifier:
        return player.Carry(player.Find_Untouched("COCOD_Megnifire_Glass.png"), {670, 315});
    }
}

// Takes teeth from `source` to `target`; the patterns lack the tooth's number.
void Move_Teeth(Player& player, const std::string& source, const std::string& target)
{
    // A source tooth tagged Tag_Done comes before any untouched one and sends the tongs to the
    // target of the same number: broken tooth 2 goes to plate place 2. If neither tooth has that
    // tag, the aim is the next untouched tooth, and with none left there is no aim.
    player.Rub(player.Find("COCOCD_Tong_Thumb.png"), Crocodile_View_2::Tong_Reach, [&]() -> std::optional<Vec2> {
        for (const int number : {1, 2})
            if (player.Find(Numbered(source, number))->tag() == Tag_Done)
                return Position_Of(player.Find(Numbered(target, number)));
        const Node* next = player.Find_Untouched(source + "?.png");
        return next ? std::optional(Position_Of(next)) : std::nullopt;
    });
}

void Play_Mouth(Player& player, int step)
{
    using enum Crocodile_View_2::Steps;

    switch (step) {
    case Paste:
        // Subtracting the reach brings the far point of the paste, not the finger, to (590, 230).
        return player.Carry(player.Find_Shown("COCOCD_TeethPaste_Thumb.png"),
                            Vec2{590, 230} - Crocodile_View_2::Paste_Reach);
    case Brush:
        // A yellow jaw needs brushing until its opacity is down to 0.
        return player.Rub(player.Find("COCOCD_Brush_Use.png"), Crocodile_View_2::Brush_Reach,
                          "COCOCD_Yellow_Teeth_*.png", [](const Node* jaw) { return jaw->opacity() > 0; });
    case Germ_Hunt:
        return player.Tap(player.Find_Untouched("COCOCD_Germs_?.png"));
    case Broken_Teeth:
        return Move_Teeth(player, "COCOCD_White_Broken_", "COCOCD_Plate_Broken_Teeth");
    case New_Teeth:
        return Move_Teeth(player, "COCOCD_Plate_New_Teeth", "COCOCD_New_Teeth_");
    }
}

const View_Solver Pond("Crocodile_View_1", Play_Pond), Mouth("Crocodile_View_2", Play_Mouth);

} // namespace
} // namespace plimbury::drive
