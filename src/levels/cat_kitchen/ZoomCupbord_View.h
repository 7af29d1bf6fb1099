// The cupboard: the clean dishes go from their stacks on a tray to their places, each stack from the top down.
#pragma once

#include "levels/cat_kitchen/Tidying_Room.h"

namespace plimbury {

class ZoomCupbord_View : public Tidying_Room {
public:
    enum Steps { Putting_Away, End };

    static ScenePtr createScene() { return sceneOf<ZoomCupbord_View>(); }

    ZoomCupbord_View();

private:
    void Add_Cupboard();
    void Add_Tray();

    void Open_Step() override;
    void Show_Step_Hint() override;
    void On_Pick() override;
    void On_Release() override { Object_Place_Action(); }
    void View_Done() override { Return_To_Hub(); }

    bool Is_On_Top(std::size_t index) const;
    void Object_Place_Action();

    Hand_Indication* const ZCV_Hand = ET_Hand;

    Sprite *Cupboard_Sprite, *Cupboard_Front_Sprite, *Tray_Sprite;
    std::array<Sprite*, 10> Tray_Items, Cupboard_Slots; // in the order of the table of dishes
    std::size_t Held_Type = 0;                          // the row of the dish that was picked last
};

} // namespace plimbury
