// Level 4, last view: open three bee houses, and turn each one's comb into a jar of honey.
#pragma once

#include "levels/common/Clock.h"
#include "shell/Editing.h"

namespace plimbury {

class Honey_View_2 : public Editing {
public:
    // Hive to Bottle are played once for each open house.
    enum Steps { Waiting, Opening, Hive, Crank, Tap, Bottle, End };

    // A roof's tag: untouched while shut, done once open, finished once emptied, or this.
    static constexpr int Never_Opens = 10;

    static ScenePtr createScene() { return sceneOf<Honey_View_2>(); }

    Honey_View_2();

private:
    // ---- The scene
    void Add_Houses();
    void Random_Home();
    void Add_Machine();
    void Add_Bottle_And_Bucket();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Show_Clock();
    void Show_Step_Hint() override;
    void Point_At_Roof(int tag);
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work
    void Open_House(std::size_t index);
    void Take_Hive(std::size_t index);
    bool Delivers_To(const Rect& mouth);
    void Beehieve_Action();
    void Turn_Crank();
    void Open_Tap();
    void Bucket_Action();

    Hand_Indication* const HNYBV2_Hand = ET_Hand;

    std::vector<Sprite*> House, Roof;
    std::array<Skeleton*, 10> Home_Bee;
    Alarm_Clock* Clock;
    Sprite* Honey_Machine; // untouched when loaded, done once cranked, finished once tapped
    Sprite *Machine_Hive, *Honey_Container, *Machine_Handle, *Machine_Tap;
    Sprite *Honey_Bottle, *Honey_Pouring, *Honey_Bucket;
    ProgressBar* Bottle_Honey;

    int Houses_Opened = 0;
    int Deliveries = 0; // hives into the machine, and bottles into the bucket
    std::size_t Picked_House = 0;
};

} // namespace plimbury
