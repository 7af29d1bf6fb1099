// The filter cap at the sink: it is emptied into a bin, soaped and rinsed.
#pragma once

#include "levels/cat_kitchen/Chimney.h"
#include "levels/cat_kitchen/Sink_Room.h"

namespace plimbury {

// The cap pours from its left end.
inline const Grip Full_Cap_Grip{.Picture = "ZCCV1_Cap_Back.png", .Scale = Item_Scale - 0.2f, .Probe = {-200, 0}};

class ZoomChimni2_Cleanup_View : public Sink_Room {
public:
    enum Steps { Emptying, Scrubbing, Rinsing, End };

    static ScenePtr createScene() { return sceneOf<ZoomChimni2_Cleanup_View>(); }

    ZoomChimni2_Cleanup_View();

private:
    void Add_Cap();
    void Add_Dustbin();

    void Enter_Effect() override;
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void View_Done() override;

    void Move_Paw_And_Cap(const Action& move);
    void Dustbin_Action();
    void Pour();
    void Finish_Pouring();
    void Sponge_Action();
    void Wash_Action();

    Hand_Indication* const ZCCV2_Hand = ET_Hand;

    Sprite *Cat_Hand_Sprite, *Cap_Sprite;
    Sprite *Dustbin_Sprite, *Dustbin_Water_Sprite, *Dustbin_Front_Sprite;
    Cap_Parts Cap, Tool_Cap; // in the paw, and on Tool_Sprite
    Suds Cap_Suds;
    ParticleSystem* Liquid_Particle;
};

} // namespace plimbury
