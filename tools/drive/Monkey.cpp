/*
 * Plays at random for a set time, mixing sensible turns with stray taps, scribbles, two-finger
 * touches, back presses and pauses. Monkey hands Act to Follow as its plan, so one call is one
 * roll of the dice and one action, repeated until the time is up. The dice start from the caller's
 * seed, so the same seed against the same game gives the same play.
 */
#include "drive/Solver.h"

#include <random>

namespace plimbury::drive {
namespace {

// It has dice of its own, so that the game's chance does not depend on it.
class Hasty_Player {
public:
    Hasty_Player(Player& player, std::uint32_t seed) : Me(player), Dice(seed) {}

    void Act()
    {
        if (Me.Screen_Name() == "MainScreen")
            return Take_A_Turn(Me);

        // Out of 100: 40 proper turns, 20 taps, 20 scribbles, 8 with two fingers, 2 back presses
        // and 10 pauses.
        const int roll = Below(100);
        if (roll < 40)
            Try_Properly();
        else if (roll < 60)
            Me.Tap(Somewhere());
        else if (roll < 80)
            Scribble();
        else if (roll < 88)
            Use_Two_Fingers();
        else if (roll < 90)
            Me.Back();
        else
            Me.Wait(Up_To(1.2f));
    }

private:
    // The count must not be zero, as it divides.
    int Below(std::size_t count) { return static_cast<int>(Dice() % count); }
    // Stays below `most`: Up_To(1.2) gives at most 1.1988.
    float Up_To(float most) { return most * static_cast<float>(Below(1000)) / 1000; }
    Vec2 Within(const Rect& box) { return box.corner() + Vec2{Up_To(box.width), Up_To(box.height)}; }

    // Mostly on or just beside something small enough to be a thing.
    Vec2 Somewhere()
    {
        // The pattern wants at least one character, so nodes without a file drop out.
        std::vector<const Node*> things = Me.All("?*");
        std::erase_if(things, [](const Node* node) {
            const Rect box = Box_Of(node);
            return !node->isShown() || box.width == 0 || box.width > 700 || !box.meets(Player::Reach());
        });
        if (things.empty() || Below(5) == 0)
            return Within(Player::Reach());
        const Rect box = Box_Of(things[Below(things.size())]);
        // A box 100 wide is widened to 115, so a touch can miss by up to 7.5 on either side.
        return Within(Rect::around(box.centre(), box.size() * 1.15f));
    }

    // What the solver would do, until it loses interest.
    void Try_Properly()
    {
        Me.Follow([this] { Take_A_Turn(Me); },
                  [scene = director().sceneChanges()] { return scene != director().sceneChanges(); },
                  Up_To(Below(3) == 0 ? 6 : 1.5f));
        if (Below(3) == 0)
            Me.Tap(Somewhere());
    }

    void Scribble()
    {
        Me.Down(Somewhere());
        // Below(4) gives 0 to 3 and the loop includes zero, so there are one to four strokes.
        for (int strokes = Below(4); strokes >= 0; --strokes) {
            const Vec2 target = Somewhere();
            Me.Slide_To(target, Up_To(0.5f));
        }
        Me.Up();
    }

    void Use_Two_Fingers()
    {
        for (const int finger : {0, 1})
            Me.Down(Somewhere(), finger);
        for (int moves = Below(12); moves > 0; --moves) {
            // Chosen in a statement of its own, because the order in which a call's arguments roll
            // the dice is not fixed.
            const Vec2 target = Somewhere();
            Me.Move(target, Below(2));
        }
        const int first = Below(2);
        for (const int finger : {first, 1 - first})
            Me.Up(Somewhere(), finger);
    }

    Player& Me;
    std::mt19937 Dice;
};

} // namespace

void Monkey(Player& player, float seconds, std::uint32_t seed)
{
    Hasty_Player monkey(player, seed);
    player.Follow([&] { monkey.Act(); }, [] { return false; }, seconds);
    // Time can run out between a Down and its Up.
    player.Lift_All();
}

} // namespace plimbury::drive
