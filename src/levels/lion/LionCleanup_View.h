// Level 8, the lion's cave: cart a fallen tree and a rockfall away, then dust the cave.
//
// Cave_Scene.cpp builds the cave and brings the tree down, Cave_Steps.cpp has the steps and the work.
#pragma once

#include "levels/common/Tools.h"

#include <span>

namespace plimbury {

inline const Grip Feather_Duster_Grip{
    .Picture = "CCV_Web_Duster_2.png", .Anchor = {0.5, 0.2}, .Scale = Item_Scale - 0.4f, .Probe = {0, 130}};

class LionCleanup_View : public Editing {
public:
    enum Steps { Leaves, Sawing, Logs, Rockfall, Webs, Dirt, End };

    static ScenePtr createScene() { return sceneOf<LionCleanup_View>(); }

    LionCleanup_View();

    // One kind of thing that is carted away.
    struct Haul {
        Rect Mouth; // of its trolley
        Vec2 Over_Trolley, Burst_At;
        const char* Sound;
        float Step_Delay, Hint_Delay;
    };

private:
    // ---- The scene
    void Add_Cave();
    void Add_Debris();
    void Add_Trolleys();
    void Add_Tool_Icons();
    void Set_Lion_Hurt(bool isHurt);
    void Play_Animation();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in);
    void Show_Step_Hint() override;
    void Show_Haul_Hint(const Haul& haul, std::span<Sprite* const> items);
    void Show_Tool_Hint() override;
    bool Is_Gate_Shut() const override { return Log_Trolley->isBusy() || Stone_Trolley->isBusy(); }
    void On_Pick() override;
    void Pick_Item(std::span<Sprite* const> items, std::size_t& picked);
    void On_Drag() override;
    void On_Release() override;
    void View_Done() override;

    // ---- The work
    void Leaf_Collect_Action();
    void Wood_Collect_Action();
    void Stone_Collect_Action();
    void Collect(const Haul& haul, std::span<Sprite* const> loads, std::size_t picked, std::size_t& count);
    void Wood_Cutting_Action();
    void Finish_Cut();
    void WebClean_Action();
    void DustClean_Action();
    void Finish_When_Bar_Is_Full();

    Hand_Indication* const LCV_Hand = ET_Hand;
    Setting_Panel* const LCV_STN = ET_STN;
    Load_Lvl* const LCV_Load = ET_Load;

    Layer* Scenery_Layer; // everything but the bar and the tool in hand, so that it shakes and zooms as one
    Skeleton* Char_Skeleton;
    Sprite *Back_Tree, *Cave_Sprite, *Cave_Dirt, *Front_Tree, *Front_Stone, *Fallen_Tree;
    Sprite *Leaf_Trolley, *Log_Trolley, *Stone_Trolley, *Saw_Icon, *Web_Tool_Icon, *Dirt_Tool_Icon;
    std::vector<Sprite*> Spider_Nets, Tree_Leaves, Tree_Logs, Stones, Trolley_Leaves, Trolley_Logs, Trolley_Stones;
    ParticleSystem *Web_Dust_Particle, *Saw_Particle;

    std::size_t Picked_Leaf = 0, Picked_Log = 0, Picked_Stone = 0;
    std::size_t Leaf_Count = 0, Log_Count = 0, Stone_Count = 0, Cut_Stage = 0;
};

} // namespace plimbury
