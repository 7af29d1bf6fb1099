// The dining table: clear it onto a tray, then wipe it.
#pragma once

#include "levels/cat_kitchen/Tidying_Room.h"

namespace plimbury {

class ZoomTable_Cleanup_View : public Tidying_Room {
public:
    enum Steps { Clearing, Wiping, End };

    static ScenePtr createScene() { return sceneOf<ZoomTable_Cleanup_View>(); }

    ZoomTable_Cleanup_View();

private:
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void View_Done() override { Return_To_Hub(); }

    void Take_Object(Sprite* object);
    void Place_Object_Action();
    void Towel_Clean_Action();

    Hand_Indication* const ZTCV_Hand = ET_Hand;

    Sprite *Table_Sprite, *Table_Dirt_Sprite, *Tray_Sprite, *Towel_Tray_Sprite, *Towel_Icon;
    std::vector<Sprite*> Table_Objects, Tray_Slots;
    ParticleSystem* Towel_Particle;

    int Picked_Object = 0; // counted from 1, as the pictures are
};

} // namespace plimbury
