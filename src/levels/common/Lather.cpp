/*
 * Keeps the foam and the water drops on an animal and turns tool moves into progress on the bar.
 * Both sets start unseen, with opacity 0. Soaping, rinsing and drying all go through Rub, which
 * changes at most one spot a move and differs only in the set it searches and whether it puts on
 * or takes off.
 */
#include "levels/common/Lather.h"

namespace plimbury {

Action Drip_At_Scale(float scale)
{
    const Tween fall = moveBy(1 + 0.5f * random::fraction(), {0, -50});
    // The last move undoes the fall of 50; without it a repeated drop would sink further each
    // round.
    return sequence(scaleTo(0, scale), show(), fall, scaleTo(0.2f, 0), hide(), moveBy(0, {0, 50}));
}

void Lather::Add_Drops(Node* animal, std::span<const Vec2> places, const std::function<Action()>& drip,
                       const std::string& picture, float scale)
{
    for (const Vec2 at : places) {
        Water_Drop.push_back(animal->addSprite(picture, {.at = at, .scale = scale, .opacity = 0}));
        Water_Drop.back()->run(forever(drip()));
    }
}

void Lather::Add_Foam(Node* animal, std::span<const Vec2> places, const Foam_Look& look)
{
    Look = look;
    for (const Vec2 at : places) {
        const float scale = look.Scale + look.Scale_Spread * random::fraction();
        const auto turn = static_cast<float>(random::between(look.Least_Turn, look.Most_Turn));
        Soap_Foam.push_back(animal->addSprite(
            look.Picture, {.at = at, .scale = scale, .rotation = turn, .opacity = 0, .hidden = true}));
    }
}

void Lather::Show_Drops()
{
    for (Sprite* drop : Water_Drop)
        drop->setOpacity(255);
}

bool Lather::Soap(const Rect& reach, const Rub_Rule& rule, ParticleSystem* bubbles)
{
    return Rub(Soap_Foam, true, reach, rule, bubbles);
}

bool Lather::Rinse(const Rect& reach, const Rub_Rule& rule)
{
    return Rub(Soap_Foam, false, reach, rule, nullptr);
}

bool Lather::Dry(const Rect& reach, const Rub_Rule& rule, ParticleSystem* fluff)
{
    return Rub(Water_Drop, false, reach, rule, fluff);
}

bool Lather::Rub(std::span<Sprite* const> spots, bool putOn, const Rect& reach, const Rub_Rule& rule,
                 ParticleSystem* emitter)
{
    if (View.Is_Bar_Rising())
        return false;

    Sprite* spot = First_Of(spots, [&](const Sprite* candidate) {
        // A drop between falls is hidden and so does not count as on; it can be dried only while
        // it shows.
        const bool isOn = candidate->isVisible() && candidate->opacity() == 255;
        return isOn != putOn && Unscaled_Box(&View, candidate).meets(reach);
    });
    if (spot) {
        View.Count_Rub(rule, emitter);
        // Ends the drip or the old pulse, which would otherwise go on changing the spot.
        spot->stopActions();
        spot->setVisible(putOn);
        spot->setOpacity(putOn ? 255 : 0);
        // With the default look, a scale of 1.7 breathes between 2.0 and 1.4.
        if (const float scale = spot->scale().x; putOn)
            spot->run(forever(Pulse(Look.Swell_Time, scale + Look.Swell, scale - Look.Swell)));
    }
    return View.Is_Bar_Full(rule);
}

} // namespace plimbury
