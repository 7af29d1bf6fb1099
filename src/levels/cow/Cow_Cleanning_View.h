// Level 1, the cow barn: tidy the yard, wash, feed and milk the cow, and bottle the milk.
//
// Cow_Scene.cpp builds the barn, Cow_Steps.cpp leads from step to step, Cow_Actions.cpp has the work.
#pragma once

#include "levels/common/Lather.h"

namespace plimbury {

class Cow_Cleanning_View : public Editing {
public:
    enum Steps {
        Hay,
        Vacuum,
        Duster,
        Walk_In,
        Insects,
        Sponge,
        Shower,
        Towel,
        Feeding,
        Milking,
        Walk_Off,
        Stall,
        Bottling,
        End
    };

    static ScenePtr createScene() { return sceneOf<Cow_Cleanning_View>(); }

    Cow_Cleanning_View();

private:
    struct Bottle {
        Sprite *Milk_Bottle, *Bottle_Milk, *Bottle_Cap;
    };

    // ---- The scene
    void Add_Landscape();
    void Add_Cow();
    void Add_Mess();
    void Add_Milk_Bucket();
    void Add_Trolley();
    void Add_Tool_Icons();
    void Add_Insects();
    void Add_Stall();
    void Enter_Effect() override;

    // ---- The cow's moods
    void Play_Random_Animation();
    void Play_Happy_Animation();
    void Play_Sad_Animation() { Char_Skeleton->loop("Sad"); }
    void Play_EarsMove_Animation() { Char_Skeleton->loop("Ear_Movement"); }
    void Play_EyesMove_Animation() { Char_Skeleton->loop("Eyes_Moving"); }
    void Play_Irreted_Animation() { Char_Skeleton->loop("Angry"); }

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in);
    void Walk_To_Front();
    void Release_Insects();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    bool Is_Gate_Shut() const override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;

    // ---- The work
    void Hay_Action();
    void Vaccum_Action();
    void WebClean_Action();
    void Swat(Sprite* insect);
    void SpongeRub_Action();
    void Shower_Action();
    void Towel_Action();
    void Finish_Washing_Step();
    void Take_Portion();
    void Eat_Action();
    void Swallow();
    void Milk();
    void Milk_Poring_Action();
    void Next_Bottle();

    Hand_Indication* const CCV_Hand = ET_Hand;
    Setting_Panel* const CCV_STN = ET_STN;
    Load_Lvl* const CCV_Load = ET_Load;

    Skeleton* Char_Skeleton;
    Lather Coat{*this};
    Sprite *BG_Front, *Busy_Node, *House_Sprite, *Hay_Heap, *Hay_Cart;
    Sprite *House_Dirt, *Trolley, *Trolley_Shadow, *Hay_Basket, *Basket_Hay;
    Sprite *Vacuum_Icon, *Web_Icon, *Sponge_Icon, *Shower_Icon, *Towel_Icon;
    Sprite *Milk_Bucket, *Bucket_Milk, *Stall_Sprite, *Stall_Bucket, *Pouring_Sprite;
    std::vector<Sprite*> Floor_Puddle, Floor_Hay, Trolley_Hay, Insect_Sprite, Milk_Squirt;
    std::array<Bottle, 3> Bottles;
    ParticleSystem *Sponge_Bubbles, *Shower_Spray, *Web_Dust, *Towel_Dust, *Vacuum_Dust;

    Sprite* Picked_Hay = nullptr;
    std::size_t Trolley_Hay_Count = 0, Insects_Killed = 0, Bottle_Index = 0;
    int Bites = 2; // the portions eaten plus 2: the basket's picture while a portion is in hand
    int Milk_Taps = 0;
};

} // namespace plimbury
