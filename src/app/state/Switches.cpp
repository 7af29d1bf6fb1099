/*
 * Keeps switches in the settings service and turns two of them into volumes; a saved change is
 * heard only after the matching Apply call.
 */
#include "app/state/Switches.h"

#include "app/state/Globals.h"

namespace plimbury {

bool Is_On(const std::string& key)
{
    return services().settings->get(key);
}

void Save_Switch(const std::string& key, bool value)
{
    services().settings->set(key, value);
    services().settings->flush();
}

void Apply_Music_Switch()
{
    audio::setMusicVolume(Is_On(Music_Switch) ? 0.7f : 0.0f);
}

void Apply_Sound_Switch()
{
    audio::setEffectsVolume(Is_On(Sound_Switch) ? 1.0f : 0.001f);
}

} // namespace plimbury
