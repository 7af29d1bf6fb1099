// The stable from inside: hang five things on their pegs.
#pragma once

#include "levels/horse/Stable_View.h"

namespace plimbury {

// Declares a one-step scene in which a release tries to place the carried thing.
class Horse_View_2 : public Stable_View {
public:
    enum Steps { Start = 1, Hanging, End };

    static ScenePtr createScene() { return sceneOf<Horse_View_2>(); }

    Horse_View_2();

private:
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Release() override { SetPart_Action(); }
    void Tool_End() override;
    void View_Done() override;

    void SetPart_Action();

    // The three lists run in parallel: index 2 is the same thing in each. Items_Placed counts up
    // to their length.
    Sprites Item_Outline, Item_Thumb, Hanging_Item;
    std::size_t Items_Placed = 0;
};

} // namespace plimbury
