// Level 4, first view: water the flowers, and spray the pirates who scare the bees.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class Honey_View_1 : public Editing {
public:
    enum Steps { Watering, Spraying, End };

    static ScenePtr createScene() { return sceneOf<Honey_View_1>(); }

    Honey_View_1();

private:
    // ---- The scene
    void Add_Flower_Bed();
    void Add_Butterflies();
    void Add_Tree_And_Bees();
    void Add_Tools();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Bring_Tool(Node* icon);
    static void Take_Tool_Away(Node* icon);
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work, and what follows from it
    void Jug_Action();
    void Flover_Action();
    void Bees_Come();
    void Pyrate_Come();
    void Spray_Action();
    void Set_Bees_Mood(const std::string& clip);

    Hand_Indication* const HNYBV1_Hand = ET_Hand;

    std::array<Sprite*, 2> Hive;
    std::vector<Sprite*> Flower, Pyrate_Bee;
    std::vector<Skeleton*> Hive_Bee, Flower_Bee;
    Sprite *Pond, *Jug_Icon, *Spray_Icon, *Buzz_Node;
    ParticleSystem *Shower_Particle, *Spray_Particle;

    std::size_t Flowers_Watered = 0, Pyrates_Sprayed = 0;
    SoundId Buzz_Id = 0;
};

} // namespace plimbury
