// Dirt whose own look counts how much of it is left.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

// Thins the dirt by some opacity; returns whether that was the last of it.
inline bool Fade_Dirt(Node* dirt, int amount)
{
    dirt->setOpacity(dirt->opacity() - amount);
    return dirt->opacity() == 0;
}

// Marks the dirt as done, with a buzz, a chime and a shine: on the dirt, unless it is given another place.
inline void Praise_Clean(Editing& view, Node* dirt, std::optional<Vec2> shine = std::nullopt)
{
    BridgeClass::Vibrate(35);
    Tool_Done_Sound();
    dirt->setTag(Tag_Done);
    view.Shine_Burst(shine.value_or(dirt->position()));
}

// One accepted move over a single sheet of dirt, which thins with each and shines when it has gone.
inline void Wipe_Dirt(Editing& view, Node* dirt, const Rub_Rule& rule, ParticleSystem* emitter)
{
    view.Count_Rub(rule, emitter);
    if (Fade_Dirt(dirt, 5))
        Praise_Clean(view, dirt);
}

// Shrinks the dirt by some scale; returns the scale that is left.
inline float Shrink_Dirt(Node* dirt, double amount)
{
    dirt->setScale(static_cast<float>(dirt->scale().x - amount));
    return dirt->scale().x;
}

} // namespace plimbury
