// Sound effects and background music.
#pragma once

#include "engine/services.h"

namespace engine::audio {

// Makes an effect ready, so that playing it costs nothing later.
void preload(const std::string& file);
// Plays an effect once. Ids are never 0 and never reused.
SoundId play(const std::string& file);
// Plays an effect until it is stopped.
SoundId loop(const std::string& file);
// Id 0 and finished sounds are ignored.
void stop(SoundId id);
void stopEffects();
void setEffectsVolume(float volume);

// Music is streamed, so this only checks that it is there.
void preloadMusic(const std::string& file);
// Replaces the tune that is playing.
void playMusic(const std::string& file, bool looping);
void setMusicVolume(float volume);

} // namespace engine::audio
