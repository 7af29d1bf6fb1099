/*
 * Sets up clouds, sun, windmill and butterflies that move by themselves once added. Random points
 * and times are drawn while an action is built, not while it runs, so a repeated flight keeps the
 * same path. Butterflies are made first and then given one of the flights, which sets their
 * starting position.
 */
#include "levels/common/Scenery.h"

#include "shell/Effects.h"

namespace plimbury {
namespace {

constexpr float Left_Wing = -400, Right_Wing = 1400;

Tween Cross_To(Vec2 target)
{
    return moveTo(12 + 3 * random::fraction(), target);
}

void Add_Cloud(Node* parent, float from, float to, float wait)
{
    const auto inSky = [](float x) { return Vec2{x, random::between(497, 632)}; };
    Sprite* Cloud_Sprite = parent->addSprite("Common_Cloud.png", {.at = inSky(from), .flipped = from > to});
    const Tween crossing = Cross_To(inSky(to));
    // The return point has a height of its own, drawn apart from the first, so rounds after the
    // first may start higher or lower.
    Cloud_Sprite->run(after(wait, forever(crossing, place(inSky(from)))));
}

} // namespace

void Add_Clouds(Node* parent)
{
    Add_Cloud(parent, Left_Wing, Right_Wing, 0);
    Add_Cloud(parent, Right_Wing, Left_Wing, 5);
}

Sprite* Add_Sun(Node* parent, const Placement& placement)
{
    Sprite* Sun_Sprite = parent->addSprite("Common_Sun.png", placement);
    Sprite* Sun_Rays = Sun_Sprite->addSprite("Common_Sun_Rays.png", {.at = Sun_Sprite->middle()});
    // A quarter turn in 5 s makes a full turn in 20 s.
    Sun_Rays->run(forever(rotateBy(5, 90)));
    return Sun_Sprite;
}

Sprite* Add_Windmill(Node* parent, const std::string& tower, const Placement& placement, const std::string& sails,
                     Vec2 axle, float turnSeconds)
{
    Sprite* windmill = parent->addSprite(tower, placement);
    windmill->addSprite(sails, {.at = axle})->run(forever(rotateBy(turnSeconds, 360)));
    return windmill;
}

Sprite* Add_Butterfly(Node* parent, int z, std::string_view prefix, float scale)
{
    Sprite* butterfly = parent->addSprite(Numbered(prefix, 1), {.scale = scale, .z = z});
    Frame_Animation_WO_SOUND(butterfly, 0, 1, 2, prefix, endless, 0.15f);
    return butterfly;
}

void Flutter_Away(Sprite* butterfly)
{
    butterfly->setPosition({900 + random::below(201), 40});
    butterfly->run(together(jumpTo(10, {-170, 0}, 200), rotateTo(10, -90)));
}

void Flutter_Upwards(Sprite* butterfly)
{
    const auto belowGround = [] { return Vec2{random::below(301), -40}; };
    butterfly->setFlipped(true);
    butterfly->setPosition(belowGround());
    const Tween climb = moveTo(10, {700 + random::below(251), 800});
    // The first flight starts from the position set above; later ones start from this second
    // point, after a 5 s wait below the scene.
    butterfly->run(forever(delay(5), climb, place(belowGround())));
}

void Flutter_Across(Sprite* butterfly, int lowest, int highest)
{
    const auto inAir = [=](float x) { return Vec2{x, random::between(lowest, highest)}; };
    butterfly->setPosition(inAir(Right_Wing));
    const Tween out = Cross_To(inAir(Left_Wing)), back = Cross_To(inAir(Right_Wing));
    // The picture is unflipped on the way left and flipped on the way back; the last flip readies
    // it for the next round.
    butterfly->run(forever(out, flipX(true), back, flipX(false)));
}

} // namespace plimbury
