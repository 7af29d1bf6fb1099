// Places that a carried thing is dropped into.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// A small box near the middle of another: its corner is `offset` from that middle.
constexpr Rect Centre_Box(const Rect& box, Vec2 offset, Size size)
{
    return Rect::from(box.centre() + offset, size);
}

// Whether an item is over its slot: the same small box near the middle of each must meet.
constexpr bool Centres_Meet(const Rect& item, const Rect& slot, Vec2 offset, Size size)
{
    return Centre_Box(item, offset, size).meets(Centre_Box(slot, offset, size));
}

// Shows the place of what is in hand as a blinking shadow.
inline void Blink_Slot(Node* slot)
{
    slot->show();
    slot->run(forever(tintTo(0.2f, {50, 50, 50}), tintTo(0.2f, {150, 150, 150})));
}

// Ends the blinking. A filled slot stays in view, in its own colours.
inline void Settle_Slot(Node* slot, bool visible)
{
    slot->stopActions();
    slot->setColour(white);
    slot->setVisible(visible);
}

} // namespace plimbury
