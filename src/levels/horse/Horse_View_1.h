// The stable from outside: dust it, put its boards back, nail them down and fit its windows.
#pragma once

#include "levels/horse/Hammering_View.h"

namespace plimbury {

// Declares a scene with five working steps, run under the step numbers in Steps. The overrides
// take up picking, dragging and releasing, and the work methods handle dusting, carrying parts and
// hammering. Boards and windows placed are counted here, while the count of boards nailed down
// lives in the base class.
class Horse_View_1 : public Hammering_View {
public:
    enum Steps { Spiders, Dirt, Boards, Hammer, Windows, End };

    static ScenePtr createScene() { return sceneOf<Horse_View_1>(); }

    Horse_View_1();

private:
    // ---- The scene
    void Add_Stable();
    void Add_Panels();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work
    void Spider_Action();
    void Dirt_Action();
    bool Dust_Off(Sprite* target, int opacity, ParticleSystem* dust);
    void Finish_Dusting_When_Clean();
    void Carry_Part(const Sprites& thumbs, std::string_view prefix);
    void SetPart_Action();
    void SetWindow_Action();
    void Fit_Part(Sprite* slot, bool isLast);
    void Use_Hammer();
    void Board_Fixed();

    Hand_Indication* const HRSV_Hand = ET_Hand;

    Sprite *House_Top, *House_Front, *Dirt_Patch;
    Sprite *Tool_Panel, *Cleaner_Icon, *Duster_Icon, *Board_Panel, *Window_Panel;
    Sprites Spider, Board_Slot, Board_Thumb, Window_Shadow, Window_Thumb;
    ParticleSystem *Web_Dust_Particle, *Duster_Dust_Particle;

    std::size_t Boards_Placed = 0, Windows_Placed = 0;
    // These two are references, not copies: they give the base class's hammering counters names
    // that suit boards. The const lets this view read them but not change them by these names.
    const int& Hammer_Board = Hammer_Target_Number;
    const std::size_t& Boards_Fixed = Targets_Fixed;
};

} // namespace plimbury
