// Level 8, the lion from close by: wash him, pull his splinters out and let the sores heal.
//
// Close_Up_Steps.cpp builds the scene and leads from step to step, Close_Up_Actions.cpp has the work.
#pragma once

#include "levels/common/Clock.h"
#include "levels/common/Lather.h"

namespace plimbury {

inline const Grip Lion_Shower_Grip{.Picture = "ZLCV_Shower_Thumb.png", .Anchor = {0.9, 0.8}, .Probe = {-150, 100}};
inline const Grip Plucker_Grip{.Picture = "ZLCV_Plucker_1.png", .Anchor = {0.8, 0.2}, .Probe = {-120, 30}};
inline const Grip Tube_Grip{.Picture = "ZLCV_Tube_Thumb.png", .Anchor = {0.2, 0.3}, .Probe = {140, 100}};

class ZoomLionCleanup_View : public Editing {
public:
    enum Steps { Shampoo, Sponge, Shower, Towel, Plucking, Cream, Clearing_Up, Healing, Jumping, End };

    static ScenePtr createScene() { return sceneOf<ZoomLionCleanup_View>(); }

    ZoomLionCleanup_View();

private:
    // ---- The scene
    void Add_Lion();
    void Add_Tool_Icons();
    void Enter_Effect() override { audio::play("Lion_Sound_SFX.mp3"); }
    void Play_Happy_Animation();
    void Play_Sad_Animation() { Char_Skeleton->loop("Sad"); }

    // ---- From step to step
    void Open_Step() override;
    void Bring_Board(std::initializer_list<Node*> tools, float wait = 1.1f);
    void Clear_Board(std::initializer_list<Node*> tools);
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    // The splinter or the sore that the hints lead to; null when none is left.
    const Sprite* Next_Spot() const;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override;

    // ---- The work
    void Shampoo_Action();
    void Pour_Shampoo();
    void SpongeRub_Action();
    void Shower_Action();
    void Towel_Action();
    void Finish_Washing_Step();
    void Wood_Pluck_Action();
    void Pluck_Splinter();
    void Lay_Splinter();
    void Tube_Action();
    void Finish_Squeeze();
    void Wait_For_Healing();
    // The number, from 0, of the first spot under the probe whose splinter box has the tag.
    std::optional<std::size_t> Spot_Under_Probe(std::span<Sprite* const> spots, int tag) const;
    void Sparkle_Lion() { Star_Burst(Char_Skeleton->position() + Vec2{0, 200}); }
    void Finish_Tool_Step();

    Hand_Indication* const ZLCV_Hand = ET_Hand;
    Setting_Panel* const ZLCV_STN = ET_STN;

    Skeleton* Char_Skeleton;
    Lather Coat{*this};
    Alarm_Clock* Clock_Sprite;
    Sprite *Tree_Sprite, *Shampoo_Body, *Tool_Board, *Splinter_Plate, *Dim_Sprite;
    Sprite *Shampoo_Icon, *Sponge_Icon, *Shower_Icon, *Towel_Icon, *Plucker_Icon, *Tube_Icon;
    // A box's tag is its splinter's state: untouched in the fur, done once plucked, finished once creamed.
    std::vector<Sprite*> Splinter_Boxes, Cream_Sprites, Plate_Splinters;
    ParticleSystem *Bubble_Emitter, *Shower_Emitter;

    bool Splinter_Carried = false;
    std::size_t Plucked_Count = 0;
    Sprite* Squeezed_Cream = nullptr; // the dab of the squeeze that is under way
};

} // namespace plimbury
