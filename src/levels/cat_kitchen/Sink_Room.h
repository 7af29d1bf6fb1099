// A room at the sink, where something that the cat holds is soaped with the sponge and rinsed under the tap.
#pragma once

#include "shell/Editing.h"

#include <span>

namespace plimbury {

inline const Grip Dish_Sponge_Grip{.Picture = "ZWV_Sponge_1.png", .Anchor = {0.5, 0.5}};

class Sink_Room : public Editing {
protected:
    // The suds on a thing, and the water that runs over it.
    struct Suds {
        std::vector<Sprite*> Foam_Sprites;
        Sprite *Water_Sprite = nullptr, *Stream_Sprite = nullptr;
        std::string Stream_Frames; // the prefix of the stream's two pictures
    };

    // Builds what lies behind the cat's paw. The hint comes back when a tool has, after `returnTime`.
    explicit Sink_Room(float returnTime);

    // ---- Building, back to front.

    // Unseen spots of foam, each turned at random.
    static std::vector<Sprite*> Add_Foam(Node* thing, std::span<const Vec2> places, float scale = 1);
    void Add_Tap();
    // The sponge, waiting off screen, with the bar, the tool and its bubbles.
    void Add_Sponge();

    // ---- Washing.

    void Take_Sponge();
    // One move of the sponge, which uncovers at most one spot of foam. Returns that spot, if any.
    Sprite* Soap(const Suds& suds, const Rub_Rule& rule);
    // Runs the tap until the foam has gone, calls `tapOff`, and after a last praise finishes the step.
    void Rinse(const Suds& suds, std::function<void()> tapOff, float stepDelay);
    // A chime, and stars under the tap.
    void Sparkle();

    Sprite* Sponge_Sprite = nullptr;

private:
    void Turn_Tap(bool isOn);

    Sprite *Shampoo_Sprite, *Basin_Water_Sprite;
    Sprite *Tap_Water_Sprite = nullptr, *Tap_Water_Up_Sprite = nullptr, *Tap_Stream_Sprite = nullptr;
    Sprite *Tap_Sprite = nullptr, *Tap_Switch_Sprite = nullptr;
    ParticleSystem* Bubble_Particle = nullptr;
};

} // namespace plimbury
