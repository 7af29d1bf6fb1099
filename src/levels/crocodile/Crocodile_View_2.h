// Level 10, the close-up of the crocodile's mouth: brush its teeth, chase the germs off and replace
// two broken teeth. The pond pushes it, and it pops itself.
//
// Mouth_Scene.cpp builds the mouth, Mouth_Steps.cpp leads from step to step, Mouth_Actions.cpp has the work.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class Crocodile_View_2 : public Editing {
public:
    enum Steps { Paste, Brush, Germ_Hunt, Broken_Teeth, New_Teeth, End };

    // Each tool's working end, from the finger.
    static constexpr Vec2 Paste_Reach{-180, 30}, Brush_Reach{140, 30}, Tong_Reach{-200, 50};

    static ScenePtr createScene() { return sceneOf<Crocodile_View_2>(); }

    Crocodile_View_2();

private:
    // A row of teeth with one that is broken. Broken_Tooth and Plate_New are Tag_Done while the tong
    // holds them, and Tag_Finished once delivered.
    struct Jaw {
        Sprite *Yellow, *Broken_Tooth, *Yellow_Broken, *New_Tooth;
        Sprite *Plate_Broken, *Plate_New;
    };

    // ---- The scene
    void Add_Germs();
    void Add_Teeth();
    void Add_Tools();
    void Enter_Effect() override;

    // ---- From step to step
    void Open_Step() override;
    void Swap_Plate();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    std::optional<Vec2> Broken_Tooth_Hint() const;
    void Point_At_Delivery();
    bool Is_Gate_Shut() const override { return Side_Plate->isBusy(); }
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override { Return_To_Hub(); }

    // ---- The work
    void Paste_Action();
    void Brush_Action();
    void Scrub(const Jaw& jaw);
    void Tap_Germ();
    void Creck_Teeth_Action();
    void Put_NewTeeth_Action();
    void Take_Tooth(Jaw& jaw, Sprite* tooth, const char* tongPicture);
    void Deliver_Tooth(Sprite* tooth, Sprite* delivered);
    bool Are_Both_Delivered(Sprite* Jaw::*tooth) const;
    // The tong's tag tells which of its two steps it has done.
    void Put_Tong_Down(int tongTag);

    Hand_Indication* const CCDV2_Hand = ET_Hand;
    Setting_Panel* const CCDV2_STN = ET_STN;

    std::array<Jaw, 2> Jaws;
    Jaw &Bottom = Jaws[0], &Top = Jaws[1];
    // The hints go by these.
    Sprite *&Yellow_Top = Top.Yellow, *&Broken_Tooth_1 = Bottom.Broken_Tooth, *&Broken_Tooth_2 = Top.Broken_Tooth;
    Sprite *&Plate_New_1 = Bottom.Plate_New, *&Plate_New_2 = Top.Plate_New;
    std::vector<Sprite*> Germs;
    std::vector<ParticleSystem*> Germ_Particles;
    Sprite *Tool_Tray, *Paste_Icon, *Tong_Icon, *Side_Plate, *Brush_Icon, *Brush_Paste;
    ParticleSystem* Brush_Particle;

    Jaw* Tooth_In_Tong = nullptr; // whose tooth, broken or new, the tong holds
};

} // namespace plimbury
