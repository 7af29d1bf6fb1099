// The stove: six things tumble onto the worktop and go back to their hooks, their shelf and the cooker.
#pragma once

#include "levels/cat_kitchen/Tidying_Room.h"

namespace plimbury {

class ZoomStoveCleanup_View : public Tidying_Room {
public:
    enum Steps { Tidying, End };

    static ScenePtr createScene() { return sceneOf<ZoomStoveCleanup_View>(); }

    ZoomStoveCleanup_View();

private:
    void Add_Fallen(std::size_t index);
    void Add_Fittings();

    void Enter_Effect() override;
    void Open_Step() override;
    void Show_Step_Hint() override;
    void On_Pick() override;
    void On_Release() override { Place_All_Objects(); }
    void View_Done() override;

    void Place_All_Objects();

    Hand_Indication* const ZSCV_Hand = ET_Hand;

    Sprite *Cooker_Sprite, *Pan_Sprite, *Wood_Sprite, *Hanger1_Back, *Hanger1_Front, *Kitchen_Obj31, *Kitchen_Obj81;
    std::vector<Sprite*> Hanger_Backs, Hanger_Fronts;
    std::array<Sprite*, 6> Fallen_Objs, Target_Objs; // in the order of the table of utensils
    std::size_t Picked_Object = 0;
};

} // namespace plimbury
