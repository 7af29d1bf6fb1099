// The washing-up: the cat holds four dishes in turn, and each is scrubbed and then rinsed.
#pragma once

#include "levels/cat_kitchen/Sink_Room.h"

namespace plimbury {

class ZoomWashing_View : public Sink_Room {
public:
    // The order matters: scrub steps must stay even and rinse steps odd, for Is_Scrub_Step and for
    // the sponge's tag, which moves on by two with each dish.
    enum Steps {
        Scrub_Bowl,
        Rinse_Bowl,
        Scrub_Cup,
        Rinse_Cup,
        Scrub_Plate,
        Rinse_Plate,
        Scrub_Spoon,
        Rinse_Spoon,
        End
    };

    static ScenePtr createScene() { return sceneOf<ZoomWashing_View>(); }

    ZoomWashing_View();

private:
    // The pointers are only borrowed, as the sprites hang in the paw's tree; copying a Dish copies
    // no sprite.
    struct Dish : Suds {
        Sprite *Dish_Sprite = nullptr, *Dirt_Sprite = nullptr;
    };

    Dish Add_Dish(const std::string& name, Vec2 inPaw, Vec2 dirt, Vec2 water, std::span<const Vec2> foam);

    void Open_Step() override;
    void Raise_Paw(float wait);
    void Swap_Dishes(const Dish& rinsed, const Dish& next);
    // End is 8, which is even too, so the second test keeps it from passing as a scrub.
    bool Is_Scrub_Step() const { return Tool_Index % 2 == 0 && Tool_Index < End; }
    void Show_Step_Hint() override;
    // A paw that is rising, sinking or being nudged under the tap shuts the gate, so no scrubbing
    // starts on a moving dish.
    bool Is_Gate_Shut() const override { return Cat_Hand_Sprite->isBusy(); }
    void On_Pick() override;
    void On_Drag() override;
    void Tool_End() override;
    void View_Done() override;

    void Scrub(const Dish& dish);
    void Bowl_Action() { Scrub(Bowl); }
    void Cup_Action() { Scrub(Cup); }
    void Plate_Action() { Scrub(Plate); }
    void Spoon_Action() { Scrub(Spoon); }

    void Wash(const Dish& dish, float stepDelay);
    void BowlWash_Action() { Wash(Bowl, 1.1f); }
    void CupWash_Action() { Wash(Cup, 1.1f); }
    void PlateWash_Action() { Wash(Plate, 1.1f); }
    void SpoonWash_Action() { Wash(Spoon, 1); }

    Hand_Indication* const ZWV_Hand = ET_Hand;

    Sprite* Cat_Hand_Sprite;
    Dish Bowl, Cup, Plate, Spoon;
};

} // namespace plimbury
