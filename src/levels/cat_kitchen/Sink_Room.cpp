/*
 * Builds the tap, the sponge and the foam of a washing scene, and runs the soaping and rinsing for
 * the class derived from it. Foam keeps its state in its opacity: Add_Foam makes spots at 0, Soap
 * lifts one to 255 per successful move, and Rinse fades them back to 0. Add_Tap must have run
 * before Rinse, and Add_Sponge before Take_Sponge and Soap, because these use the sprites and the
 * emitter made there.
 */
#include "levels/cat_kitchen/Sink_Room.h"

namespace plimbury {
namespace {

void Play_Both_Frames(Sprite* sprite, std::string_view prefix)
{
    Frame_Animation_WO_SOUND(sprite, 0, 1, 2, prefix, endless, 0.15f);
}

} // namespace

Sink_Room::Sink_Room(float returnTime)
    : Editing({.Background = "ZWV_BG.png", .Return_Time = returnTime, .Rearm_Delay = returnTime}),
      Shampoo_Sprite(addSprite("ZWV_Shmpoo_Bottle.png", {{965, 322}, Item_Scale})),
      Basin_Water_Sprite(addSprite("ZWV_Washbasin_Water.png", {.at = {588, 28}}))
{
}

std::vector<Sprite*> Sink_Room::Add_Foam(Node* thing, std::span<const Vec2> places, float scale)
{
    std::vector<Sprite*> foam;
    for (const Vec2 at : places) {
        const auto turn = static_cast<float>(random::below(360) + 1);
        foam.push_back(thing->addSprite("ZWV_Foam.png", {.at = at, .scale = scale, .rotation = turn, .opacity = 0}));
    }
    return foam;
}

void Sink_Room::Add_Tap()
{
    constexpr Placement jet{.at = {483, 234}, .scale = Item_Scale, .hidden = true};
    Tap_Water_Sprite = addSprite("ZWV_Tap_Water.png", jet);
    Tap_Water_Up_Sprite = addSprite("ZWV_Tap_Water_Up.png", jet);
    Tap_Stream_Sprite = addSprite("ZWV_Tap_Water_Frame_1.png", jet);
    Tap_Sprite = addSprite("ZWV_Tap.png", {{526, 315}, Item_Scale});
    Tap_Switch_Sprite = addSprite("ZWV_Tap_OFF.png", {{575, 248}, Item_Scale});
}

void Sink_Room::Add_Sponge()
{
    Sponge_Sprite = Add_Icon(Dish_Sponge_Grip, {1718, 102});
    Add_Bar_And_Tool({0.5, 0.5});
    Bubble_Particle = Add_Tool_Emitter("PCV_Sponge_Bubbles_Particle.plist", {99, 75});
}

void Sink_Room::Take_Sponge()
{
    Click_Common_Action(Sponge_Sprite, Dish_Sponge_Grip);
    Play_Both_Frames(Tool_Sprite, "ZWV_Sponge_");
}

Sprite* Sink_Room::Soap(const Suds& suds, const Rub_Rule& rule)
{
    // A spot at 255 is passed over, so going over soaped places again returns null and does not
    // advance the count.
    Sprite* foam = First_Of(suds.Foam_Sprites, [this](const Sprite* spot) {
        return spot->opacity() != 255 && Probe_Meets(Unscaled_Box(this, spot));
    });
    if (foam) {
        Count_Rub(rule, Bubble_Particle);
        foam->setOpacity(255);
    }
    return foam;
}

void Sink_Room::Rinse(const Suds& suds, std::function<void()> tapOff, float stepDelay)
{
    audio::play("ZCCV1_Tap_Water_SFX.mp3");
    Turn_Tap(true);
    Play_Both_Frames(suds.Stream_Sprite, suds.Stream_Frames);
    // Both sprites must be filled in by then, as Suds leaves them null.
    for (Sprite* water : {suds.Water_Sprite, suds.Stream_Sprite}) {
        water->show();
        water->run(after(6.5f, fadeTo(1, 0)));
    }
    for (Sprite* foam : suds.Foam_Sprites)
        foam->run(fadeTo(6, 0));

    const auto praise = [this, stepDelay] {
        Sparkle();
        Finish_Step(stepDelay);
    };
    // The foam is gone at 6 s, the tap shuts at 6.5 s, the water on the thing has faded at 7.5 s
    // and the praise comes at 7.6 s. The sequence sits on Tap_Water_Sprite because Turn_Tap(false)
    // stops the actions of Tap_Stream_Sprite, which would cut it off before the praise.
    Tap_Water_Sprite->run(
        after(6.5f, call([this] { Turn_Tap(false); }), call(std::move(tapOff)), delay(1.1f), call(praise)));
}

void Sink_Room::Turn_Tap(bool isOn)
{
    Tap_Switch_Sprite->setPicture(isOn ? "ZWV_Tap_ON.png" : "ZWV_Tap_OFF.png");
    for (Sprite* water : {Tap_Water_Sprite, Tap_Water_Up_Sprite, Tap_Stream_Sprite})
        water->setVisible(isOn);
    if (isOn)
        Play_Both_Frames(Tap_Stream_Sprite, "ZWV_Tap_Water_Frame_");
    else
        Tap_Stream_Sprite->stopActions();
}

void Sink_Room::Sparkle()
{
    Tool_Done_Sound();
    Star_Burst({480, 154});
}

} // namespace plimbury
