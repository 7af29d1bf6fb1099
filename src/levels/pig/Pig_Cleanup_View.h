// Level 3, the pigsty: let the pig jump in the mud, lift it out, clear the yard, then wash and feed it.
//
// Pig_Scene.cpp builds the sty, Pig_Steps.cpp leads from step to step, Pig_Actions.cpp has the work.
#pragma once

#include "levels/common/Lather.h"

namespace plimbury {

class Pig_Cleanup_View : public Editing {
public:
    enum Steps { Mud_Jumps, Lift_Out, Vacuum, Cutter, Walk, Sponge, Shower, Towel, Feeding, Finale };

    static ScenePtr createScene() { return sceneOf<Pig_Cleanup_View>(); }

    Pig_Cleanup_View();

private:
    static constexpr Vec2 Place_In_Mud{721, 172};

    // ---- The scene
    void Add_Landscape();
    void Add_Pig_In_Mud();
    void Add_Tool_Icons();
    void Add_Fruit_Basket();
    void Add_Emitters();

    // ---- The pig's moods
    void Play_Happy_Animation();
    void Play_Sad_Animation() { Char_Skeleton->loop("Sad"); }

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Node* coming, float wait = 1.1f);
    void Jump_For_Joy();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;

    // ---- The work
    void Jump_Pig_Action();
    void Genrate_Splash();
    void Finish_Jump();
    void Lift_Pig();
    void Pig_Put_Action();
    void Return_Pig();
    void Vaccum_Action();
    void GrassCutting_Action();
    void Finish_Yard_Step();
    void SpongeRub_Action();
    void Shower_Action();
    void Towel_Action();
    void Fruit_Eat_Action();
    void Swallow();
    void Praise_Pig();

    Hand_Indication* const PCV_Hand = ET_Hand;
    Setting_Panel* const PCV_STN = ET_STN;
    Load_Lvl* const PCV_Load = ET_Load;

    Skeleton* Char_Skeleton; // untouched while a tap would make it jump
    Lather Coat{*this};
    Sprite *BG_Front, *Busy_Node, *Grass_Patch, *Mud_Pool, *Mud_Front, *Pig_Target;
    Sprite *Vacuum_Icon, *Cutter_Icon, *Sponge_Icon, *Shower_Icon, *Towel_Icon, *Fruit_Basket;
    std::vector<Sprite*> Fruit_Sprite;
    Sprite* Picked_Fruit = nullptr;
    ParticleSystem *Grass_Cuttings, *Sponge_Bubbles, *Shower_Spray, *Towel_Dust, *Vacuum_Dust, *Eating_Particle;

    int Jump_Count = 0;
    std::size_t Fruits_Eaten = 0;
};

inline const Grip Cutter_Grip{.Picture = "PCV_Grass_Cutter_1.png", .Probe = {-120, 50}};

} // namespace plimbury
