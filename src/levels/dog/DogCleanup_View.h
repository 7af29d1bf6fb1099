// Level 5, first view: the puppy splashes in the mud; clean and decorate its house, then wash and feed it.
//
// Dog_Scene.cpp builds the yard, Dog_Steps.cpp leads from step to step, Dog_Actions.cpp has the work
// and Dog_Styles.cpp the side panel.
#pragma once

#include "engine/widgets.h"
#include "levels/common/Lather.h"
#include "levels/common/Tools.h"

namespace plimbury {

inline const Grip Dog_Vacuum_Grip{.Picture = Vacuum_Grip.Picture, .Anchor = Vacuum_Grip.Anchor, .Probe = {-230, -100}};
inline const Grip Dog_Duster_Grip{.Picture = Duster_Grip.Picture, .Anchor = Duster_Grip.Anchor, .Probe = {-70, 130}};
inline const Grip Packet_Grip{.Picture = "DCV_Food_Packet.png", .Anchor = {0.5, 0.5}};
inline const Grip Bowl_Grip{.Picture = "DCV_Bowl_Back.png", .Anchor = {0.5, 0.5}};

class DogCleanup_View : public Editing {
public:
    enum Steps {
        Jumping,
        Vacuum,
        Duster,
        Banner,
        House_Style,
        Banner_Style,
        Sponge,
        Shower,
        Towel,
        Pouring,
        Feeding,
        Clearing,
        End
    };

    static ScenePtr createScene() { return sceneOf<DogCleanup_View>(); }

    DogCleanup_View();

private:
    static constexpr Vec2 Puppy_Home{853, 179};

    // Done_Btn and Done_Flag keep their state as their opacity.
    enum Done_State { Idle = 0, Pressed = 254, Armed = 255 };

    struct Puddle {
        Placement Place;
        Vec2 Landing; // where the puppy jumps to, and at what scale
        float Puppy_Scale;
        Vec2 Splash;
        double Gone_At; // the scale at which the vacuum has finished it
    };
    static const std::array<Puddle, 3> Puddles;

    // ---- The scene
    void Add_House();
    void Add_Tool_Icons();
    void Add_Carried_Things();
    void Enter_Effect() override;

    // ---- The puppy's moods
    void Play_Idel_Animation();
    void Cancel_Idling() { unschedule(&DogCleanup_View::Play_Idel_Animation); }
    void Play_Normal_Animation() { Char_Skeleton->loop("Normal"); }
    void Play_Happy_Animation();
    void Play_Sad_Animation() { Char_Skeleton->loop("Sad"); }
    void Play_Random_Animation();

    // ---- From step to step
    void Open_Step() override;
    void Swap_Tools(Node* leaving, Node* coming);
    void Jump_For_Joy();
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    bool Is_Gate_Shut() const override { return Busy_Node->isBusy(); }
    void On_Pick() override;
    void Take(Node* icon, const Grip& grip);
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work
    void Tap_Puddles();
    void Jump_Dog_Action();
    void Genrate_Splash();
    void Vaccume_Action();
    bool Sucks_Up(Sprite* mud, double goneAt, int tag);
    void Finish_If_Vacuumed(float seconds);
    void WebClean_Action();
    void SpongeRub_Action();
    void Shower_Action();
    void Towel_Action();
    void Finish_Happily();
    void Burst_Over_Puppy() { Star_Burst(Above(Char_Skeleton, 150)); }
    void FoodDrop_Action();
    void FoodEat_Action();
    void Finish_Food_Step();

    // ---- The banner and the side panel
    void Tap_Banner();
    void Add_Side_Panel();
    void Offer_Houses();
    void Offer_Banners();
    void Panel_Thumb_Click(Button& sender, TouchPhase phase);
    void Fly_Done_Btn_In();
    void Tap_House_Picker();
    void Tap_Banner_Picker();
    void Choose_Banner(Sprite* thumb);
    void Press_Done();

    Hand_Indication* const DCV_Hand = ET_Hand;
    Setting_Panel* const DCV_STN = ET_STN;
    Load_Lvl* const DCV_Load = ET_Load;

    Skeleton* Char_Skeleton;
    Lather Coat{*this};
    Sprite *Busy_Node, *Click_Cooldown, *Done_Flag, *Yard_Sprite, *Done_Btn;
    Sprite *House_Sprite, *House_Grass, *House_Dirt, *Spider_Web, *House_Banner;
    std::vector<Sprite*> Floor_Puddle; // done once jumped in, finished once vacuumed
    std::vector<Sprite*> House_Mud, Bowl_Food, Carried_Food, Banner_Style_Thumb;
    Sprite *Vacuum_Icon, *Sponge_Icon, *Shower_Icon, *Towel_Icon, *Web_Cleaner_Icon;
    Sprite *Food_Bowl, *Food_Packet, *Carried_Bowl_Front, *Side_Panel;
    ScrollView* Style_Scroll;
    std::vector<Button*> House_Style_Btn;
    ParticleSystem *Bubbles_Emitter, *Shower_Emitter, *Towel_Emitter, *Web_Dust_Emitter, *Vacuum_Emitter,
        *Dog_Food_Emitter;

    std::size_t Jumped_Puddle = 0;
    int Jump_Count = 0;
};

} // namespace plimbury
