// Washing an animal: a sponge puts foam on it spot by spot, a shower rinses the spots off and a towel
// dries the drops.
#pragma once

#include "shell/Editing.h"

#include <span>

namespace plimbury {

struct Foam_Look {
    const char* Picture = "PCV_Soap_Foam.png";
    float Scale = 1.7f, Scale_Spread = 0;  // each spot adds a random share of the spread
    int Least_Turn = 0, Most_Turn = 0;     // and is turned at random
    float Swell = 0.3f, Swell_Time = 0.5f; // how it breathes once it is on
};

// The usual fall of a drop: down the coat, shrinking away at the end.
Action Drip_At_Scale(float scale);
inline Action Drip_And_Vanish()
{
    return Drip_At_Scale(1.7f);
}

class Lather {
public:
    explicit Lather(Editing& view) : View(view) {}

    // Drops that fall unseen until Show_Drops. `drip` makes one round of each one's fall.
    void Add_Drops(Node* animal, std::span<const Vec2> places, const std::function<Action()>& drip = Drip_And_Vanish,
                   const std::string& picture = "PCV_Water_Drop.png", float scale = 1.7f);
    void Add_Foam(Node* animal, std::span<const Vec2> places, const Foam_Look& look);
    void Show_Drops();
    std::span<Sprite* const> Foam() const { return Soap_Foam; }

    // One move of a tool whose working end covers `reach`: it takes at most one spot or drop.
    // Each returns whether the bar is full.
    bool Soap(const Rect& reach, const Rub_Rule& rule, ParticleSystem* bubbles);
    bool Rinse(const Rect& reach, const Rub_Rule& rule);
    bool Dry(const Rect& reach, const Rub_Rule& rule, ParticleSystem* fluff = nullptr);

private:
    // Puts a spot on, or takes one off.
    bool Rub(std::span<Sprite* const> spots, bool putOn, const Rect& reach, const Rub_Rule& rule,
             ParticleSystem* emitter);

    Editing& View;
    Foam_Look Look;
    std::vector<Sprite*> Soap_Foam, Water_Drop;
};

} // namespace plimbury
