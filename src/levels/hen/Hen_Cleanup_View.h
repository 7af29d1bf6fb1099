// Level 7's first view, the hen house: clean it, give each hen the food she thinks of, and catch their eggs.
//
// Hen_House_Scene.cpp builds it, Hen_House_Steps.cpp leads from step to step, Hen_House_Actions.cpp has the work.
#pragma once

#include "levels/hen/Hen.h"
#include "shell/Editing.h"

namespace plimbury {

class Hen_Cleanup_View : public Editing {
public:
    enum Steps { Webs, Dust, Trash, Rake, Feeding, Egg_Hint, Countdown, Eggs, End };

    static ScenePtr createScene() { return sceneOf<Hen_Cleanup_View>(); }

    Hen_Cleanup_View();

private:
    static constexpr int Hen_Count = 4, Food_Count = 5;
    static constexpr int First_Egg_Tag = 31;

    // ---- The scene
    void Add_Mouse();
    void Add_Room();
    void Add_Hens();
    void Add_Mess();
    void Add_Tray();
    void Add_Buckets();
    void Create_Hint_Popup();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Node* coming);
    void Serve_Foods();
    void Open_Hint_Popup();
    void Close_Hint_Popup();
    void Count_Down();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    bool Is_Gate_Shut() const override { return Hint_Popup->isBusy(); }
    void On_Pick() override;
    void Pick_From_Tray(Sprite* icon, const Grip& grip);
    void onTouchesMoved() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work
    void WebClean_Action();
    void DustClean_Action();
    void TrashObject_Action();
    void GrassMove_Action();
    void Push_Rake();
    void Choose_Wishes();
    void HenFeed_Action();
    void Feed(int hen);
    void Egg_Genrate_Action();
    void Creck_Egg_Genrate_Action(float x);
    void update(float seconds) override;
    void Catch(Node* egg);

    // The first Dirty_Object lies in the grass; the others are for the bucket.
    std::span<Sprite* const> Trash_Objects() const { return std::span(Dirty_Object).subspan(1); }

    Hand_Indication* const HCV_Hand = ET_Hand;
    Setting_Panel* const HCV_STN = ET_STN;
    Load_Lvl* const HCV_Load = ET_Load;

    Sprite *Hay_Sprite, *Back_Wall, *Floor_Sprite, *Pot_Left, *Pot_Right, *Hen_Stand, *Pipe_Left, *Pipe_Right;
    std::array<Sprite*, Hen_Count> Nest_Back, Nest_Front;
    std::array<Hen*, Hen_Count> Char_Skeleton;
    std::vector<Sprite*> Think_Bubble, Hen_Hit_Area;
    std::vector<Sprite*> Spider_Web, Floor_Grass, Dirty_Object, Food, Bucket_Egg, Countdown_Label;
    std::map<int, Sprite*> Trash_Copy; // by the object's number
    Sprite *Wall_Dust, *Tool_Panel, *Web_Cleaner_Icon, *Wall_Brush_Icon, *Rake_Icon, *Trash_Bucket, *Egg_Bucket;
    Sprite *Trash_Bucket_Front, *Egg_Bucket_Front;
    Sprite *Black_Screen, *Hint_Popup, *Hint_Play_Button;
    ParticleSystem *Web_Dust_Particle, *Brush_Particle;

    int Trash_Index = 0, Food_Index = 0; // the number of the one picked last
    int Rake_Push_Count = 0, Fed_Count = 0;
    int Egg_Tag = First_Egg_Tag - 1; // the newest egg's
    std::size_t Trash_Count = 0, Egg_Count = 0;
};

} // namespace plimbury
