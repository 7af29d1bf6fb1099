// What an animal throws up when it jumps in mud.
#pragma once

#include "shell/Effects.h"

#include <span>

namespace plimbury {

// A splash flies from `origin` to each target, sticks to the screen for two seconds and slides off it.
inline void Throw_Mud_Splashes(Node* view, Vec2 origin, std::span<const Vec2> targets)
{
    const Action stick = sequence(backOut(scaleTo(0.2f, Item_Scale + 0.1f)), scaleTo(0.2f, Item_Scale), delay(2));
    const Action slideOff = together(moveBy(2, {0, -800}), scaleBy(2, {Item_Scale, 2}));
    for (const Vec2 target : targets) {
        const Action fly = together(scaleTo(0.2f, Item_Scale), moveTo(0.2f, target));
        view->addSprite("PCV_Splash.png", {.at = origin, .scale = 0, .z = 1})
            ->run(sequence(fly, stick, slideOff, hide()));
    }
}

} // namespace plimbury
