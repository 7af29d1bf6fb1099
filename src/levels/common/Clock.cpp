/*
 * Builds a clock face with three hands and runs them to its ticking.
 */
#include "levels/common/Clock.h"

#include "shell/Effects.h"

namespace plimbury {

Alarm_Clock::Alarm_Clock() : Sprite("ZLCV_Clock.png")
{
    for (int number = 1; Sprite * &hand : Clock_Hand)
        hand = addSprite(Numbered("ZLCV_Clock_Arrow_", number++), {.at = {214, 212}, .anchor = Vec2{0.5, 0.2}});
    // At 30 degrees an hour this is eight o'clock; Start_Hands moves it on to nine.
    Clock_Hand[1]->setRotation(240);
    Clock_Dot = addSprite("ZLCV_Clock_Dot.png", {.at = {216, 218}, .scale = 2});
}

void Alarm_Clock::Start_Hands(SoundId& sound)
{
    const auto [minutes, hours, seconds] = Clock_Hand;
    sound = audio::loop("HNYB_Clock.mp3");
    seconds->run(repeat(10, rotateBy(0.5f, 90)));
    hours->run(rotateBy(4, 30));
    // `sound` is held by reference and must outlive these 4.8 s.
    minutes->run(sequence(rotateBy(4.8f, 360), call([&sound] { audio::stop(sound); })));
}

} // namespace plimbury
