// The player's saved switches.
#pragma once

#include <string>

namespace plimbury {

inline constexpr const char *Sound_Switch = "SoundOn", *Music_Switch = "MusicOn";

bool Is_On(const std::string& key);
// Stores the value and flushes the settings.
void Save_Switch(const std::string& key, bool value);

// Each sets its volume from its switch.
void Apply_Music_Switch();
void Apply_Sound_Switch();

} // namespace plimbury
