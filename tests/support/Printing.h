// Lets GoogleTest print and compare the engine's geometry.
#pragma once

#include "engine/geometry.h"

#include <gmock/gmock.h>

namespace engine {

using namespace testing;

// GoogleTest finds PrintTo through the argument's namespace, so it must stay in the one that holds
// Vec2.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& box, std::ostream* out)
{
    *out << '(' << box.x << ", " << box.y << ", " << box.width << ", " << box.height << ')';
}

MATCHER_P(IsAt, point, "")
{
    return (arg - point).length() < 0.02f;
}

// Position and size are compared separately, each allowing a rounding error below 0.02.
MATCHER_P(IsBox, box, "")
{
    return (arg.corner() - box.corner()).length() < 0.02f && (arg.size() - box.size()).length() < 0.02f;
}

} // namespace engine
