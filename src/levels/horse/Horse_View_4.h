// The paddock: dress the horse in its seven pieces of tack, and watch it trot away.
#pragma once

#include "levels/horse/Stable_View.h"

namespace plimbury {

class Horse_View_4 : public Stable_View {
public:
    enum Steps { Start = 1, Dressing, End };

    static ScenePtr createScene() { return sceneOf<Horse_View_4>(); }

    Horse_View_4();

private:
    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Release() override { SetPart_Action(); }
    void Tool_End() override;
    void View_Done() override;

    void Add_Landscape();
    void Hide_Slote();
    void Offer_Piece();
    void SetPart_Action();
    void Walk_Off();
    void Play_Random_Animation();
    void Play_Normal_Animation() { Char_Skeleton->loop("Normal"); }

    Skeleton* Char_Skeleton;
    Sprites Tack_Thumb, Tack_Guide;
    std::size_t Item_Index = 0; // the piece on offer, counted from 0
};

} // namespace plimbury
