// Actions: things that happen to a node over time. They are values; build one, copy it, run it on any node.
// Times are in seconds and come first.
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// One action being carried out on one node.
struct Performance {
    Node& node;
    bool stopped = false;
};

class Action {
public:
    // Spends time on a performance: returns the time left over once it has ended, nothing until then.
    using Player = std::function<std::optional<double>(Performance&, double seconds)>;

    explicit Action(std::function<Player()> start)
        : starter(std::make_shared<std::function<Player()>>(std::move(start)))
    {
    }
    // A player that is at the action's beginning.
    Player start() const { return (*starter)(); }

private:
    std::shared_ptr<const std::function<Player()>> starter;
};

// A gradual change, which can be eased. It looks at its node when it begins and ends exactly on its target.
struct Tween {
    using Change = std::function<void(float progress)>;

    float seconds;
    std::function<Change(Node&)> begin;
    std::function<float(float)> ease = {};

    operator Action() const;
};

// Moves and jumps that run at the same time add up.
Tween moveTo(float seconds, Vec2 target);
Tween moveBy(float seconds, Vec2 offset);
Tween jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Tween jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Tween scaleTo(float seconds, Scale target);
// Multiplies the scale.
Tween scaleBy(float seconds, Scale factor);
// Turns the shorter way round.
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);
Tween fadeTo(float seconds, int opacity);
Tween tintTo(float seconds, Colour colour);
// On a ProgressBar.
Tween progressTo(float seconds, float percent);
// On a Sprite: shows each picture in turn and keeps the last.
Tween animate(const std::vector<std::string>& pictures, float secondsEach);
Tween delay(float seconds);

// Overshoots at the end; for entries.
Tween backOut(Tween tween);
// Pulls back first; for exits.
Tween backIn(Tween tween);
Tween bounceOut(Tween tween);
Tween elasticOut(Tween tween, float period);

// The closure may stop, add or remove anything, its own node included.
Action call(std::function<void()> closure);
Action place(Vec2 position);
Action show();
Action hide();
// On a Sprite.
Action flipX(bool flipped);
Action removeSelf();
// Plays a sound effect once.
Action sound(std::string file);

// One after the other, handing leftover time on.
Action sequence(std::vector<Action> steps);
// All at once, until the longest has ended.
Action together(std::vector<Action> parts);
Action repeat(unsigned times, Action body);

// The repeat count of a loop that runs until its node is stopped.
inline constexpr unsigned endless = 4294967295;

template <class... Steps> Action sequence(const Action& first, const Steps&... rest)
{
    return sequence(std::vector<Action>{first, rest...});
}

template <class... Parts> Action together(const Action& first, const Parts&... rest)
{
    return together(std::vector<Action>{first, rest...});
}

// The steps in sequence, again and again.
template <class... Steps> Action forever(const Steps&... steps)
{
    return repeat(endless, sequence(steps...));
}

// The steps in sequence, after a delay.
template <class... Steps> Action after(float seconds, const Steps&... steps)
{
    return sequence(delay(seconds), steps...);
}

} // namespace engine
