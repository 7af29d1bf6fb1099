// A room in which things are carried, one by one, to places that blink while they wait.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class Tidying_Room : public Editing {
protected:
    using Editing::Editing;

    static constexpr float Hop_Time = 0.2f;

    // Picks an item up and sets its place blinking.
    void Lift(Node* item, const Grip& grip, Sprite* slot);
    // Puts what is in hand into its place, which hops and sparkles. Both are then Tag_Done.
    void Put_Away();
    // Hides the place again as well.
    void Tool_End() override;

    Sprite* Target_Slot = nullptr; // the place of what is in hand
    std::size_t Placed_Count = 0;
};

} // namespace plimbury
