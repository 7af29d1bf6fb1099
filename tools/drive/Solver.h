// Plays the game as a person could: it looks at the scene, and acts only through touches.
#pragma once

#include "drive/Player.h"

namespace plimbury::drive {

// How to play one view; each file in solvers/ registers its own. `Play` makes one attempt at whatever
// the step needs next, and is called again and again, so it may simply return when things are not ready.
struct View_Solver {
    using Play = void (*)(Player& player, int step);
    View_Solver(const std::string& viewClass, Play play);
};

// Where to stop: with no view, when the level-complete popup takes touches.
struct Goal {
    std::string View = {};
    std::optional<int> Step = std::nullopt;
};

// One attempt at getting on from wherever the game is.
void Take_A_Turn(Player& player);

// Returns false when it got stuck.
bool Solve(Player& player, const Goal& goal = {});

// Plays hastily: taps and drags on things and beside them, two fingers, the back key, and sensible
// gestures that are cut short. It never says YES to ending the game.
void Monkey(Player& player, float seconds, std::uint32_t seed);

// ---- The washing steps that several levels share

void Soap_Animal(Player& player, const std::string& sponge = "PCV_Sponge_Thumb.png",
                 const std::string& foam = "PCV_Soap_Foam.png");
void Rinse_Animal(Player& player, Vec2 probe, const std::string& shower = "PCV_Shower_Thumb.png",
                  const std::string& foam = "PCV_Soap_Foam.png");
void Dry_Animal(Player& player, const std::string& towel = "PCV_Towel_Thumb.png",
                const std::string& drop = "PCV_Water_Drop.png");

} // namespace plimbury::drive
