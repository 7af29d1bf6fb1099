// Level 6, the sheep pen: clear the leaves from the floor and from the sheep, wash it and gather its wool.
//
// Sheep_Scene.cpp builds the pen, Sheep_Steps.cpp leads from step to step, Sheep_Actions.cpp has the work.
#pragma once

#include "levels/common/Lather.h"

namespace plimbury {

class Sheep_Cleanup_View : public Editing {
public:
    enum Steps { Vacuum, Walk_In, Coat_Leaves, Sponge, Shower, Towel, Cotton, Bucket_Out, End };

    static ScenePtr createScene() { return sceneOf<Sheep_Cleanup_View>(); }

    Sheep_Cleanup_View();

private:
    // ---- The scene
    void Add_Landscape();
    void Add_Mess();
    void Add_Sheep();
    void Add_Coat_Targets();
    void Add_Tool_Icons();
    void Add_Bucket();
    void Enter_Effect() override;

    // ---- The sheep's moods
    void Play_Happy_Animation();
    void Play_Sad_Animation();
    void Play_Ireeted_Animation() { Char_Skeleton->loop("Irrited"); }

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in);
    void Walk_Back_In();
    void Jump_For_Joy();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void Pull_From_Coat(Sprite* target, float scale);
    void Put_Back_On_Coat(const Sprite* target);
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;

    // ---- The work
    void Vaccume_Action();
    void Blow_Along(Sprite* leaf);
    void Count_Leaf(Sprite* leaf);
    void Body_Leaves_Action();
    void Cotton_Put_Action();
    void Land_In_Bucket(Sprite* landed);
    void SpongeRub_Action();
    void Shower_Action();
    void Towel_Action();
    void Finish_Washing_Step();

    Hand_Indication* const SHCV_Hand = ET_Hand;
    Setting_Panel* const SHCV_STN = ET_STN;
    Load_Lvl* const SHCV_Load = ET_Load;

    Skeleton *Char_Skeleton, *Side_Skeleton;
    Lather Coat{*this};
    Sprite *Butterfly_Sprite, *BG_Front, *Floor_Dust, *Bucket_Back;
    Sprite *Vacuum_Icon, *Sponge_Icon, *Shower_Icon, *Towel_Icon;
    std::vector<Sprite*> Floor_Leaf, Bucket_Leaf, Bucket_Wool;
    // Unseen touch targets over the coat, each named after the slot that it stands for.
    std::vector<Sprite*> Leaf_Hit, Cotton_Hit;
    Sprite *Picked_Leaf = nullptr, *Picked_Cotton = nullptr;
    std::vector<ParticleSystem*> Leaf_Fall_Emitter;
    ParticleSystem *Bubbles_Emitter, *Shower_Emitter, *Towel_Emitter, *Dryer_Emitter;

    std::size_t Leaves_Vacuumed = 0, Leaves_Dropped = 0, Wool_Dropped = 0;
};

inline const Grip Leaf_Vacuum_Grip{.Picture = "SHCV_Vaccum_Use.png", .Anchor = {0.8, 0.8}, .Probe = {-270, -85}};

} // namespace plimbury
