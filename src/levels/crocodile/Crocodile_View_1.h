// Level 10, the pond: clear the water and its bank, bring the crocodile ashore and wash it, and look
// into its mouth.
//
// Pond_Scene.cpp builds the pond, Pond_Steps.cpp leads from step to step, Pond_Actions.cpp has the work.
#pragma once

#include "levels/common/Lather.h"

namespace plimbury {

class Crocodile_View_1 : public Editing {
public:
    enum Steps {
        Algae,
        Cart_Full,
        Blower,
        Garbage,
        Tong,
        Ashore,
        Body_Leaves,
        Bottle,
        Sponge,
        Water_On,
        Water_Off,
        Towel,
        Magnifier,
        End
    };

    // The tong's jaws, from the finger.
    static constexpr Vec2 Tong_Reach{-90, 40};

    static ScenePtr createScene() { return sceneOf<Crocodile_View_1>(); }

    Crocodile_View_1();

private:
    static constexpr Vec2 Place_In_Pond{663, 117};

    // ---- The scene
    void Add_Water();
    void Charcter_Create();
    void Foam_Position_Method();
    void Add_Pond_Mess();
    void Add_Banks();
    void Add_Tap();
    void Add_Cart();
    void Add_Dustbin();
    void Add_Tool_Icons();
    void Add_Tool_Parts();
    void Enter_Effect() override;
    void Play_Happy_Animation();
    void Play_Sad_Animation();

    // ---- From step to step
    void Open_Step() override;
    void Open_Washing_Step();
    void Swap_Tools(Node* leaving, Node* coming);
    void Char_Come();
    void Commom_Tool_Done(Node* oldIcon, Node* nextIcon);
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void Pick_Washing_Tool();
    void Pick_Litter(const std::vector<Sprite*>& items, bool (*isReady)(const Node*), Grip grip);
    bool Pick_Tool(Sprite* icon, const Grip& grip);
    void Bring_Bar_Once(Sprite* icon);
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The pond
    void Throw_Away(Node* bin, Vec2 mouth, Node* copy, const Action& fall);
    void Algea_Action();
    void Blower_Action();
    void Leaf_Collected();
    void Tool_Done_Particle();
    void Dustbin_Action();
    void Tong_Action();
    std::span<Sprite* const> Pair_Of_Creepers(std::size_t pair) const
    {
        return std::span(Creepers).subspan(2 * pair, 2);
    }
    void Catch_Creepers();
    void Deliver_Creepers();
    void Burst_Over_Dustbin() { Star_Burst(Above(Dustbin_Back, 40)); }

    // ---- The crocodile
    void Lift_Crocodile();
    void Body_Action();
    void DirtyLeaf_Dustbin();
    void Show_Body_Leaf(std::size_t index, bool isShown);
    void Bottol_Action();
    void Sponge_Action();
    void Open_Valve();
    void Close_Valve();
    void Towel_Action();
    void Glass_Action();
    void Visit_Mouth();
    void Burst_Over_Crocodile() { Star_Burst(Above(Char_Skeleton, 150)); }

    Hand_Indication* const COCOV1_Hand = ET_Hand;
    Setting_Panel* const COCOV1_STN = ET_STN;
    Load_Lvl* const COCOV1_Load = ET_Load;

    Skeleton* Char_Skeleton;
    Lather Skin{*this};
    Sprite *Water_Sprite, *BG_Top, *Water_Plant, *Flower_Sprite, *Border_Sprite;
    Sprite *Cart_Back, *Cart_Front, *Dustbin_Back, *Dustbin_Front;
    Sprite *Knob_Sprite, *Back_Pipe, *Valve_Sprite, *Pipe_Water, *Sponge_Plate;
    Sprite *Blower_Icon, *Tong_Icon, *Sponge_Icon, *Bottle_Icon, *Towel_Icon, *Magnifier_Icon;
    Sprite *Tong_Up, *Held_Creeper, *Sponge_Foam, *Tool_Foam;
    // Each thing to be thrown away has a hidden copy in the cart or the dustbin; creepers have one for each pair.
    std::vector<Sprite*> Pond_Algae, Cart_Algae, Pond_Garbage, Bin_Garbage, Croc_Leaves, Bin_Leaves;
    std::vector<Sprite*> Creepers, Bin_Creepers, Bank_Leaves, Lotus_Sprites;
    ParticleSystem *Blower_Air, *Sponge_Particle;

    std::size_t Picked_Index = 0, Creeper_Pair = 0; // both count from 0
    std::size_t Algae_Count = 0, Garbage_Count = 0, Body_Leaf_Count = 0;
    bool Holding_Creeper = false;
};

} // namespace plimbury
