// The horse's hoof: put a shoe on it, three screws in the shoe, and hammer them home.
#pragma once

#include "levels/horse/Hammering_View.h"

namespace plimbury {

class Horse_View_3 : public Hammering_View {
public:
    enum Steps { Shoe, Screws, Hammer, End };

    static ScenePtr createScene() { return sceneOf<Horse_View_3>(); }

    Horse_View_3();

private:
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    void Add_Mouse();
    void Add_Shoe_And_Tools();
    void Shoe_Action();
    void Screw_Action();
    void Complete_Check();
    void Use_Hammer();

    Hand_Indication* const HRSV3_Hand = ET_Hand;

    Sprite *Shoe_Slot, *Shoe_Icon;
    Sprites Screw_Hole, Screw_Icon;
    std::size_t Screws_Placed = 0;
};

} // namespace plimbury
