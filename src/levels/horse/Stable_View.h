// What the four views of level 2, the horse stable, share: things are carried to places that blink
// while they wait.
#pragma once

#include "shell/Editing.h"

#include <span>

namespace plimbury {

class Stable_View : public Editing {
protected:
    using Sprites = std::vector<Sprite*>;

    static constexpr float Hint_Delay = 0.21f; // after a miss
    static constexpr Vec2 From_The_Right{-1000, 0};

    // Takes the scene's own part of the setup and adds the level's.
    explicit Stable_View(View_Setup setup);

    // ---- Building

    // PREFIX1.png at the first place, PREFIX2.png at the second, and so on.
    static Sprites Add_Series(Node* parent, std::string_view prefix, std::span<const Vec2> places, Placement placement);
    void Add_Mill(Vec2 position, float scale);
    // Thumbs grow out of nothing, one after the other.
    static void Pop_In(const Sprites& thumbs, float scale, float wait = 0);
    // Slides a node out, audibly, and hides it.
    static void Dismiss(Node* node, Vec2 offset, float seconds);

    // ---- Carrying

    // Whether the touch is on a thumb that is still to be placed; if so, sets Picked_Item.
    // A thumb may be caught while it is arriving.
    bool Picks_One_Of(const Sprites& thumbs);
    std::string Picked_Picture(std::string_view prefix) const
    {
        return Numbered(prefix, static_cast<int>(Picked_Item) + 1);
    }
    // Shows the way from the first thumb that is left to its slot.
    void Show_Way(const Sprites& thumbs, const Sprites& slots, Vec2 offset = {});
    static void Blink(Sprite* slot);
    // Whether the middle of what is in hand is within `reach` of the slot's, on both axes.
    bool Is_Over(const Node* slot, float reach) const;
    // Leaves what is in hand in its slot. The slot and the thumb are then Tag_Done.
    void Fit(Sprite* slot, Vec2 starsAt);
    // Squashes a slot twice each way.
    static Action Squash(float scale);
    // Praises the player, after a breath, and finishes the step.
    void Praise_Step(Vec2 burstAt = {492, 960});

    std::size_t Picked_Item = 0; // counted from 0
};

} // namespace plimbury
