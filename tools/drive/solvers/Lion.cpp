/*
 * Plays the lion's cave and then the close-up of the lion. In the cave, things are carried to
 * fixed points or dusted off, one attempt per call. The close-up washes the lion with the shared
 * helpers, then plucks splinters and spreads cream. Plucking is the one step that has to go on
 * with a tool already in hand.
 */
#include "drive/Solver.h"
#include "levels/lion/LionCleanup_View.h"
#include "levels/lion/ZoomLionCleanup_View.h"

namespace plimbury::drive {
namespace {

void Play_Cave(Player& player, int step)
{
    using enum LionCleanup_View::Steps;
    switch (step) {
    case Leaves:
        return player.Carry(player.Find_Untouched("LCV_Tree_Leaf_?.png"), {225, 190});
    case Sawing:
        // The saw is a tool and is used again, so it is looked up by being shown, unlike the
        // leaves, logs and stones around it, which must be untouched.
        return player.Carry(player.Find_Shown("LCV_Wood_Cutter_Thumb.png"), {750, 130});
    case Logs:
        return player.Carry(player.Find_Untouched("LCV_Tree_Cut_?.png"), {260, 140});
    case Rockfall:
        return player.Carry(player.Find_Untouched("LCV_Stone_?.png"), {250, 180});
    case Webs:
        return player.Rub(player.Find_Shown(Duster_Grip.Picture), Duster_Grip.Probe, "LCV_SpiderNet_?.png",
                          Is_Untouched);
    case Dirt:
        return player.Rub(player.Find_Shown(Feather_Duster_Grip.Picture), Feather_Duster_Grip.Probe,
                          "LCV_Cave_Dirt.png", Is_Untouched);
    }
}

// A plucker that was let go with a splinter in it is still in hand.
void Pluck(Player& player)
{
    // The plucker's picture tells whether it has a splinter, so it is read afresh each time an aim
    // is wanted. With a splinter the aim is the plate, without one it is the next untouched
    // splinter, and when none is left there is no aim.
    const auto aim = [&]() -> std::optional<Vec2> {
        const bool carries = player.Tool()->pictureName() == "ZLCV_Plucker_2.png";
        const Node* target = carries ? player.Find("ZLCV_Plate.png") : player.Find("ZLCV_Wood_?.png", Is_Untouched);
        return target ? std::optional(Position_Of(target)) : std::nullopt;
    };
    // A plucker still in hand is used as it is, because Find_Shown looks for the empty plucker's
    // picture.
    player.Rub(player.View()->Is_Holding() ? player.Tool() : player.Find_Shown(Plucker_Grip.Picture),
               Plucker_Grip.Probe, aim);
}

void Play_Close_Up(Player& player, int step)
{
    using enum ZoomLionCleanup_View::Steps;
    switch (step) {
    case Shampoo:
        return player.Carry(player.Find_Untouched("ZLCV_Shampoo_Thumb.png"), {500, 430});
    case Sponge:
        return Soap_Animal(player, "ZLCV_Spong_Thumb.png", "ZLCV_Soap_Bubbles.png");
    case Shower:
        return Rinse_Animal(player, Lion_Shower_Grip.Probe, Lion_Shower_Grip.Picture, "ZLCV_Soap_Bubbles.png");
    case Towel:
        return Dry_Animal(player, "ZLCV_Towel_Thumb.png", "ZLCV_WaterDrop.png");
    case Plucking:
        return Pluck(player);
    case Cream:
        // The cream works like soap: the parts left to do are those that are not solid yet.
        return player.Rub(player.Find_Shown(Tube_Grip.Picture), Tube_Grip.Probe, "ZLCV_Tube_Body.png",
                          std::not_fn(Is_Solid));
    }
}

const View_Solver Cave("LionCleanup_View", Play_Cave), Close_Up("ZoomLionCleanup_View", Play_Close_Up);

} // namespace
} // namespace plimbury::drive
