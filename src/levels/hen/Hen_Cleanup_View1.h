// Level 7's last view, the farmyard: show the hens four worms, then put each hen into a nest box.
//
// Farmyard.cpp has the scene, the steps and the nest boxes, Worm_Chase.cpp the hens' walking and running.
#pragma once

#include "levels/hen/Hen.h"
#include "shell/Editing.h"

namespace plimbury {

class Hen_Cleanup_View1 : public Editing {
public:
    enum Steps { Worms, Nests, End };

    static ScenePtr createScene() { return sceneOf<Hen_Cleanup_View1>(); }

    Hen_Cleanup_View1();

private:
    static constexpr int Hen_Count = 4;
    static constexpr Vec2 Holes[] = {{882, 82}, {204, 48}, {1043, 32}, {275, 18}};

    // A box is free while its Sitting_Hen is hidden.
    struct Nest {
        Sprite *Box_Front, *Box_Back, *Sitting_Hen, *Sitting_Wing, *Box_Cover, *Box_Grass; // back to front
        Sprite* Drop_Marker;
    };

    // ---- The scene
    void Add_Landscape();
    Nest Add_Nest_Box(int box);
    void Add_Worm();
    void Add_Hens();

    // ---- From step to step
    void Open_Step() override;
    void On_Pick() override;

    // ---- The worms
    void Hen_Move_Action(int hen);
    void Snake_Fly_Genrate();
    void Start_Chase();
    Action Eat_Worm(int hen, float side);
    Action Stop_Short(int hen, float side);
    Action Walk_Back(int hen, float side);
    void Reset_SnakeFly();

    // ---- The nest boxes
    void Line_Up();
    void Pick_Hen();
    void Show_Step_Hint() override;
    void On_Drag() override { Char_Skeleton[Picked_Hen]->setPosition(Touch_Pos); }
    void On_Release() override { Hen_Put_Action(); }
    void Hen_Put_Action();
    void Seat_Hen(int box);
    void Tool_End() override;

    Hand_Indication* const HCV1_Hand = ET_Hand;
    Setting_Panel* const HCV1_STN = ET_STN;

    Sprite *Windmill_Sprite, *Front_BG_Sprite;
    std::vector<Sprite*> Hole_Back, Hole_Front;
    Skeleton* Worm_Skeleton;
    std::array<Hen*, Hen_Count> Char_Skeleton;
    std::array<Nest, Hen_Count> Nest_Box;

    int Worm_Hole = 0, Worm_Count = 0, Picked_Hen = 0;
    Vec2 Hen_Start_Pos;
};

} // namespace plimbury
