// The alarm clock that shows time passing.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

class Alarm_Clock : public Sprite {
public:
    Alarm_Clock();

    // Turns the hands and ticks, for about five seconds. The ticking's id goes into `sound`, the
    // view's Effect_Id.
    void Start_Hands(SoundId& sound);

private:
    std::array<Sprite*, 3> Clock_Hand; // minutes, hours, seconds
    Sprite* Clock_Dot;
};

} // namespace plimbury
