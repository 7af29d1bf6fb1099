// The hood: its filter cap stretches as it is pulled down, snaps off, and the cat carries it away.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class ZoomChimni1_Cleanup_View : public Editing {
public:
    enum Steps { Pulling, End };

    static ScenePtr createScene() { return sceneOf<ZoomChimni1_Cleanup_View>(); }

    ZoomChimni1_Cleanup_View();

private:
    void Open_Step() override;
    void Show_Step_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void View_Done() override;

    bool Is_Cap_On() const { return Tool_Index == Pulling && Is_Untouched(Cap_Sprite); }
    void Snap_Off();

    Hand_Indication* const ZCCV1_Hand = ET_Hand;

    Sprite *Chimni_Shadow_Sprite, *Cat_Hand_Sprite, *Cap_Sprite, *Chimni_Front_Sprite;
    std::vector<Sprite*> Hood_Stain_Sprites;
    Vec2 Pull_Start;
    float Pull_Distance = 0; // downwards is negative
};

} // namespace plimbury
