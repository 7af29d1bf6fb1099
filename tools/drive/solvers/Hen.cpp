/*
 * Plays the hen house from the cobwebs to the eggs, and then the farmyard with its worms and
 * seats. Each call makes one attempt, except that feeding goes through all the hens in one call.
 * Positions are read from the scene at that moment, so hens and eggs that have moved are still
 * found.
 */
#include "drive/Solver.h"
#include "levels/hen/Hen_Cleanup_View.h"
#include "levels/hen/Hen_Cleanup_View1.h"

namespace plimbury::drive {
namespace {

// Takes the rake to the grass or, once it stands there, strokes it.
void Rake_Grass(Player& player)
{
    // An untouched rake has not been placed yet. After that it is the tool in hand, and each call
    // adds one short stroke of 20 to the right.
    if (const Node* rake = player.Find_Untouched("HCV_Rack_Thumb.png"))
        return player.Carry(rake, {338, 333});
    const Vec2 handle = Box_Of(player.Tool()).centre();
    player.Drag(handle, handle + Vec2{20, 0}, 0.1f);
}

void Feed_A_Hen(Player& player)
{
    // Bubbles and hens are paired by index, so both lists must come in the same order, with a
    // bubble for each hen.
    const auto bubbles = player.All("HCV_Think_Popup_?.png"), hens = player.All("Hen_?");
    for (std::size_t hen = 0; hen < hens.size(); ++hen) {
        // The sign of the scale tells which way the hen faces: at (400, 200) a scale of 1 puts the
        // chin at (320, 280), and -1 puts it at (480, 280).
        const Vec2 chin = Position_Of(hens[hen]) + Vec2{-80 * hens[hen]->scale().x, 80};
        player.Carry(player.Find_Shown("HCV_Food_" + bubbles[hen]->name() + ".png"), chin);
    }
}

void Follow_The_Egg(Player& player)
{
    const auto isFalling = [&](const Node* egg) { return egg->parent() == player.View() && egg->isVisible(); };
    // The drag starts at the middle of the screen and ends under the egg, at the same height
    // throughout.
    if (const Node* egg = player.Find("HCV_Egg.png", isFalling))
        player.Drag({568, 95}, {Position_Of(egg).x, 95}, 0.3f);
}

void Play_Hen_House(Player& player, int step)
{
    using enum Hen_Cleanup_View::Steps;
    switch (step) {
    case Webs:
        return player.Rub(player.Find_Shown("LCV_Dust_Cleanr_Use.png"), {0, 130}, "HCV_Spider_Web_?.png", Is_Untouched);
    case Dust:
        return player.Rub(player.Find_Shown("CCV_Web_Duster_2.png"), {0, 200}, "HCV_Wall_Dust.png", Is_Untouched);
    case Trash: {
        // Trash that now belongs to another node no longer counts, even if its picture matches.
        const auto liesOnFloor = [&](const Node* one) { return one->parent() == player.View() && Is_Untouched(one); };
        return player.Carry(player.Find("HCV_Dirty_Object_[2-8].png", liesOnFloor), {977, 70});
    }
    case Rake:
        return Rake_Grass(player);
    case Feeding:
        return Feed_A_Hen(player);
    case Egg_Hint:
        return player.Tap(player.Find("HCV_Hint_Play.png"));
    case Eggs:
        return Follow_The_Egg(player);
    }
}

void Play_Farmyard(Player& player, int step)
{
    // A seat that is still invisible is an empty one, and whichever untouched hen is found first
    // goes there.
    if (step == Hen_Cleanup_View1::Worms)
        player.Tap(player.Find_Untouched("worm"));
    else if (const Node* seat = player.Find("HCV1_Hen?.png", std::not_fn(&Node::isVisible)))
        player.Carry(player.Find_Untouched("Hen_?"), Position_Of(seat));
}

const View_Solver Hen_House("Hen_Cleanup_View", Play_Hen_House);
const View_Solver Farmyard("Hen_Cleanup_View1", Play_Farmyard);

} // namespace
} // namespace plimbury::drive
