// What the three chimney rooms share: the hood with its stains, and the greasy filter cap.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

inline constexpr Placement Hood_Placement{.at = {568, 730}, .scale = Item_Scale};
inline constexpr Vec2 Stain_Places[] = {{274, 295}, {580, 307}, {847, 300}, {544, 460}};

enum class Stain_Stage { Wet = 1, Damp, Dry };

inline std::string Stain_Picture(std::size_t index, Stain_Stage stage)
{
    return Numbered(Numbered("ZCCV1_Dirt_", static_cast<int>(index) + 1, "_"), static_cast<int>(stage));
}

inline std::vector<Sprite*> Add_Stains(Node* room)
{
    std::vector<Sprite*> stains;
    for (const Vec2 at : Stain_Places)
        stains.push_back(room->addSprite(Stain_Picture(stains.size(), Stain_Stage::Wet), {at, Item_Scale}));
    return stains;
}

// What lies over the cap's back, from back to front.
struct Cap_Parts {
    Sprite* Cap_Dirt1_Sprite; // grease inside
    Sprite* Cap_Dirt2_Sprite; // the green liquid
    Sprite* Cap_Front_Sprite;
    Sprite* Cap_Dirt3_Sprite; // grease on the front

    void Set_Visible(bool isVisible) const
    {
        for (Sprite* part : {Cap_Dirt1_Sprite, Cap_Dirt2_Sprite, Cap_Front_Sprite})
            part->setVisible(isVisible);
    }
};

inline Cap_Parts Add_Cap_Parts(Node* back, const Placement& liquid = {.at = {705, 25}})
{
    Cap_Parts parts;
    parts.Cap_Dirt1_Sprite = back->addSprite("ZCCV1_Cap_Dirt1.png", {.at = {704, 59}});
    parts.Cap_Dirt2_Sprite = back->addSprite("ZCCV1_Cap_Dirt2.png", liquid);
    parts.Cap_Front_Sprite = back->addSprite("ZCCV1_Cap_Front.png", {.at = {702, -35}});
    parts.Cap_Dirt3_Sprite = parts.Cap_Front_Sprite->addSprite("ZCCV1_Cap_Dirt3.png", {.at = {707, 47}});
    return parts;
}

} // namespace plimbury
