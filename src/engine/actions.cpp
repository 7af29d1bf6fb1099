/*
 * Builds the players that carry actions out on nodes. An Action holds a recipe, and start() makes
 * a fresh player from it, so one action can run on many nodes without shared progress. A player is
 * given the time of a step and returns nothing while it runs, or the unused time once it has
 * ended. Sequences and repeats pass that time on, which keeps long chains from drifting. They
 * check performance.stopped after a nested player returns, since a closure may have stopped the
 * action or removed its node.
 */
#include "engine/actions.h"

#include "engine/audio.h"
#include "engine/sprite.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;

Action instant(std::function<void(Node&)> effect)
{
    return Action([effect = std::move(effect)] {
        return [effect](Performance& performance, double seconds) -> Leftover {
            effect(performance.node);
            return seconds;
        };
    });
}

// A path that gives way to whatever else moves the node meanwhile.
Tween::Change travel(Node& node, Vec2 target, float height, int jumps)
{
    return [&node, from = node.position(), last = node.position(), target, height, jumps](float t) mutable {
        // Whatever moved the node since this tween's last step is added to both ends of the path.
        // Halfway from 0 to 100, with the node pushed from 50 to 60, the path becomes 10 to 110,
        // and progress 0.6 puts the node at 70.
        const Vec2 drift = node.position() - last;
        from += drift;
        target += drift;
        // With 2 jumps, progress 0.25 gives hop 0.5 and the full height; at progress 1 hop is 0,
        // so the node lands on its target.
        const float hop = jumps == 0 ? 0 : std::fmod(t * static_cast<float>(jumps), 1.0f);
        last = lerp(from, target, t) + Vec2{0, 4 * height * hop * (1 - hop)};
        node.setPosition(last);
    };
}

Tween::Change resize(Node& node, Vec2 target)
{
    return [&node, from = node.scale(), target](float t) { node.setScale(lerp(from, target, t)); };
}

Tween::Change turn(Node& node, float from, float to)
{
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

std::uint8_t blend(int from, int to, float t)
{
    const float level = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // Easing can carry t outside 0 to 1: from 200 to 255 at 1.1 is 260.5, which would not fit the
    // byte without the clamp.
    return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f));
}

Tween eased(Tween tween, std::function<float(float)> ease)
{
    tween.ease = std::move(ease);
    return tween;
}

float pullBack(float t)
{
    constexpr float overshoot = 1.70158f;
    // Runs from 0 to 1 but dips below 0 first: t = 0.5 gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall, then three ever smaller bounces.
float bounce(float t)
{
    // The lowest of four parabolas is the curve. Neighbours meet at height 1 where x is 1, 2 and
    // 2.5, and the last ends at 1 where x is 2.75, that is t = 1.
    const auto arc = [x = t * 2.75f](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

Tween::operator Action() const
{
    return Action([tween = std::make_shared<const Tween>(*this)] {
        return [tween, change = Change{}, elapsed = 0.0](Performance& performance, double time) mutable -> Leftover {
            // The start values are read at the first step and not when the action is built, so a
            // tween in a sequence begins from where the earlier steps left the node.
            if (!change)
                change = tween->begin(performance.node);
            elapsed += time;
            // The end is set with a plain 1, past the easing, so the target is hit exactly. A 0.5
            // second tween given 0.3 twice returns 0.1. A tween of 0 seconds ends here too, before
            // the division below.
            if (elapsed + timeTolerance >= tween->seconds) {
                change(1);
                return std::max(0.0, elapsed - tween->seconds);
            }
            const auto t = static_cast<float>(elapsed / tween->seconds);
            change(tween->ease ? tween->ease(t) : t);
            return std::nullopt;
        };
    });
}

Tween moveTo(float seconds, Vec2 target)
{
    return jumpTo(seconds, target, 0, 0);
}

Tween moveBy(float seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0, 0);
}

Tween jumpTo(float seconds, Vec2 target, float height, int jumps)
{
    return {seconds, [=](Node& node) { return travel(node, target, height, jumps); }};
}

Tween jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return {seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); }};
}

Tween scaleTo(float seconds, Scale target)
{
    return {seconds, [=](Node& node) { return resize(node, target); }};
}

Tween scaleBy(float seconds, Scale factor)
{
    return {seconds, [=](Node& node) { return resize(node, node.scale() * factor); }};
}

Tween rotateTo(float seconds, float degrees)
{
    return {seconds, [=](Node& node) {
                // From 350 to 10 the remainder of 340 is -20, so the turn runs from -10 to 10 and
                // not back through 340 degrees.
                return turn(node, degrees + std::remainder(node.rotation() - degrees, 360.0f), degrees);
            }};
}

Tween rotateBy(float seconds, float degrees)
{
    return {seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); }};
}

Tween fadeTo(float seconds, int opacity)
{
    return {seconds, [=](Node& node) {
                return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(blend(from, opacity, t)); };
            }};
}

Tween tintTo(float seconds, Colour colour)
{
    return {seconds, [=](Node& node) {
                return [&node, from = node.colour(), to = colour](float t) {
                    node.setColour(
                        {blend(from.red, to.red, t), blend(from.green, to.green, t), blend(from.blue, to.blue, t)});
                };
            }};
}

Tween progressTo(float seconds, float percent)
{
    return {seconds, [=](Node& node) {
                auto& bar = dynamic_cast<ProgressBar&>(node);
                return [&bar, from = bar.percent(), percent](float t) { bar.setPercent(std::lerp(from, percent, t)); };
            }};
}

Tween animate(const std::vector<std::string>& pictures, float secondsEach)
{
    // With no frames the upper bound of the clamp below would be -1.
    if (pictures.empty())
        return delay(0);
    std::vector<PictureRef> frames(pictures.size());
    std::ranges::transform(pictures, frames.begin(), [](const std::string& name) { return assets().picture(name); });
    const auto count = static_cast<float>(frames.size());
    return {count * secondsEach, [=](Node& node) {
                return [&sprite = dynamic_cast<Sprite&>(node), frames, count](float t) {
                    // Of 4 frames, progress 0.5 shows index 2, and progress 1 is held at index 3.
                    sprite.setPicture(frames[static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))]);
                };
            }};
}

Tween delay(float seconds)
{
    return {seconds, [](Node&) { return [](float) {}; }};
}

Tween backOut(Tween tween)
{
    return eased(std::move(tween), [](float t) { return 1 - pullBack(1 - t); });
}

Tween backIn(Tween tween)
{
    return eased(std::move(tween), pullBack);
}

Tween bounceOut(Tween tween)
{
    return eased(std::move(tween), bounce);
}

Tween elasticOut(Tween tween, float period)
{
    // With a period of 0.3, progress 0.15 gives about 1.35 and 0.3 gives 0.875, so the value
    // swings around 1 and closes in on it. The tween's last step skips the easing, which removes
    // the small remainder.
    return eased(std::move(tween),
                 [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(radians(360 * t / period)); });
}

Action call(std::function<void()> closure)
{
    return instant([closure = std::move(closure)](Node&) { closure(); });
}

Action place(Vec2 position)
{
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show()
{
    return instant([](Node& node) { node.show(); });
}

Action hide()
{
    return instant([](Node& node) { node.hide(); });
}

Action flipX(bool flipped)
{
    return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlipped(flipped); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.remove(); });
}

Action sound(std::string file)
{
    return call([file = std::move(file)] { audio::play(file); });
}

Action sequence(std::vector<Action> steps)
{
    // Players hold an iterator into the steps, so the vector is shared: with a vector of its own,
    // a copied player would keep an iterator into the original's.
    return Action([steps = std::make_shared<const std::vector<Action>>(std::move(steps))] {
        return [steps, next = steps->begin(), player = Action::Player{}](Performance& performance,
                                                                         double seconds) mutable -> Leftover {
            for (; next != steps->end(); ++next, player = nullptr) {
                if (!player)
                    player = next->start();
                const Leftover left = player(performance, seconds);
                if (!left || performance.stopped)
                    return std::nullopt;
                // Two delays of 0.1 given 0.25 leave 0.05 for what follows.
                seconds = *left;
            }
            return seconds;
        };
    });
}

Action together(std::vector<Action> parts)
{
    return Action([parts = std::move(parts)] {
        std::vector<Action::Player> players(parts.size());
        std::ranges::transform(parts, players.begin(), &Action::start);
        return [players](Performance& performance, double seconds) mutable -> Leftover {
            double least = seconds;
            for (Action::Player& player : players) {
                const Leftover left = player(performance, seconds);
                if (performance.stopped)
                    return std::nullopt;
                if (left) {
                    // The part that ends last leaves the least. Parts of 0.2 and 0.5 given 0.6
                    // leave 0.4 and 0.1, so 0.1 is returned.
                    least = std::min(least, *left);
                    player = nullptr;
                }
            }
            // Erased after the loop, since erasing inside it would invalidate the iteration.
            std::erase(players, nullptr);
            return players.empty() ? Leftover(least) : std::nullopt;
        };
    });
}

Action repeat(unsigned times, Action body)
{
    return Action([times, body = std::move(body)] {
        return [body, remaining = times, player = Action::Player{}](Performance& performance,
                                                                    double seconds) mutable -> Leftover {
            while (remaining > 0) {
                // A round carried over from an earlier step has already had its frame, so only a
                // fresh one can count as taking no time.
                const bool isFresh = !player;
                if (isFresh)
                    player = body.start();
                const Leftover left = player(performance, seconds);
                if (!left || performance.stopped)
                    return std::nullopt;
                player = nullptr;
                // A round that takes no time gets a frame to itself, so that a loop of nothing cannot spin.
                if (--remaining > 0 && isFresh && *left == seconds)
                    return std::nullopt;
                seconds = *left;
            }
            return seconds;
        };
    });
}

} // namespace engine
