// The hood again: the clean cap goes back, and the stains are blown dry and wiped off with a soapy towel.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

inline const Grip Dryer_Grip{.Picture = "ZCCV1_Dryer_Thumb.png", .Anchor = {0.5, 0.7}, .Probe = {-150, 100}};

class ZoomChimni3_Cleanup_View : public Editing {
public:
    enum Steps { Refitting, Drying, Soaping, Wiping, End };

    static ScenePtr createScene() { return sceneOf<ZoomChimni3_Cleanup_View>(); }

    ZoomChimni3_Cleanup_View();

private:
    void Add_Hood();
    void Add_Tools();

    void Open_Step() override;
    void Show_Step_Hint() override;
    void Show_Tool_Hint() override;
    void On_Pick() override;
    void On_Drag() override;
    void On_Release() override;
    void Tool_End() override;
    void View_Done() override { Return_To_Hub(); }

    void Cap_Place_Action();
    void Drayer_Action();
    void Shampoo_Action();
    void Pour_Shampoo();
    void Finish_Pouring();
    void Towel_Action();
    // Thins the first of the stains that the probe meets and that is not gone yet; returns its index.
    std::optional<std::size_t> Rub_Stains(const std::vector<Sprite*>& stains, const Rub_Rule& rule,
                                          ParticleSystem* emitter = nullptr);

    Hand_Indication* const ZCCV3_Hand = ET_Hand;

    Sprite *Chimni_Shadow_Sprite, *Cap_Slot_Sprite, *Chimni_Front_Sprite;
    std::vector<Sprite*> Hood_Stain_Sprites;
    std::vector<Sprite*> Stain_Counter_Sprites; // unseen twins, whose opacity is how wet each stain is
    Sprite *Cat_Hand_Sprite, *Cap_Sprite, *Dryer_Icon, *Shampoo_Icon, *Towel_Icon;
    Sprite *Towel_Foam_Sprite, *Tool_Towel_Foam_Sprite;
    ParticleSystem *Dryer_Particle, *Towel_Particle;
};

} // namespace plimbury
