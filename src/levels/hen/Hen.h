#pragma once

#include "shell/Effects.h"
#include "skeleton/skeleton.h"

namespace plimbury {

// One of the level's four hens, by her index. They take turns in colour; both skeletons face left.
class Hen : public Skeleton {
public:
    explicit Hen(int index) : Skeleton(Numbered("Hen_", Breed(index), "")) {}

    // 1 for a ginger hen, 2 for a white one.
    static constexpr int Breed(int index) { return index % 2 + 1; }

    // Directions, and the sides of the scene that they lead to.
    static constexpr float Left = -1, Right = 1;
    // The scale of a hen who looks that way.
    static constexpr Scale Facing(float direction, float size = Item_Scale - 0.2f) { return {-direction * size, size}; }
    // Which way she looks at first: the hens start out in pairs, face to face.
    static constexpr float Heading(int index) { return index % 2 == 0 ? Right : Left; }

    // Idles and looks about, one clip after another.
    void Play_Animation() { Act(random::below(2) == 1 ? "Eyes_Moving" : "Idle"); }

    // Plays a clip and then goes back to idling; returns the clip's length.
    float Act(const std::string& clip)
    {
        const float length = play(clip);
        schedule(&Hen::Play_Animation, length);
        return length;
    }
};

} // namespace plimbury
