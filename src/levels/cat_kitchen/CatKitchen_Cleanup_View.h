// Level 9, the cat kitchen. Each of its three hot spots opens a chain of rooms on top of it, whose last
// room pops back. Nothing passes between them: a hot spot counts as done from the moment it is tapped.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class CatKitchen_Cleanup_View : public Editing {
public:
    enum Steps { Choosing, End };

    static ScenePtr createScene() { return sceneOf<CatKitchen_Cleanup_View>(); }

    CatKitchen_Cleanup_View();

private:
    using Clean_Up = void (CatKitchen_Cleanup_View::*)();

    Sprite* Add_Hot_Spot(int number, Vec2 position);
    void Play_Animation();

    void Open_Step() override;
    bool Is_Gate_Shut() const override;
    void On_Pick() override;
    void Visit(Sprite* hotSpot, Scene_Maker firstRoom, Clean_Up cleanUp);

    void Clean_Table();
    void Clean_Cupboard();
    void Clean_Stove();
    // The cat jumps for joy over a clean place, and does `next` when she has landed.
    void Celebrate(const Sprite* cleanPlace, std::function<void()> next);

    Skeleton* Char_Skeleton;
    Sprite *Kitchen_Desk_Sprite, *Stem_Sprite, *Hanger1_Sprite, *Hanger2_Sprite, *Cupbord_Sprite, *Dining_Table_Sprite;
    Sprite *Hot_Spot1, *Hot_Spot2, *Hot_Spot3;
};

} // namespace plimbury
