// Dirt whose own look counts how much of it is left.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// Thins the dirt by some opacity; returns whether that was the last of it.
inline bool Fade_Dirt(Node* dirt, int amount)
{
    dirt->setOpacity(dirt->opacity() - amount);
    return dirt->opacity() == 0;
}

// Shrinks the dirt by some scale; returns the scale that is left.
inline float Shrink_Dirt(Node* dirt, double amount)
{
    dirt->setScale(static_cast<float>(dirt->scale().x - amount));
    return dirt->scale().x;
}

} // namespace plimbury
