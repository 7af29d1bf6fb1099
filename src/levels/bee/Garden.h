// What the bee garden's two views share.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

// The rainbow, the sun, two drifting clouds and the windmill.
void Add_Garden_Sky(Node* view);

// A happy bee, hidden until its flight. It faces left.
inline Skeleton* Add_Bee(Node* parent, Vec2 position, Scale scale)
{
    return Add_Animal(parent, "Honeybee spin", "Happy", {.at = position, .scale = scale, .hidden = true});
}

// Whole coordinates from `low` to `high`.
inline Vec2 Random_Point(Vec2 low, Vec2 high)
{
    const int x = random::between(static_cast<int>(low.x), static_cast<int>(high.x));
    return {x, random::between(static_cast<int>(low.y), static_cast<int>(high.y))};
}

} // namespace plimbury
