#pragma once

#include "engine/services.h"
#include "platform/desktop/sdl.h"

#include <SDL_mixer.h>

#include <array>

namespace desktop {

// Sound through SDL_mixer: effects decoded into memory, music streamed. Throws when there is no device.
class MixerAudio : public engine::AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    void preload(const std::string& file) override;
    void play(engine::SoundId id, const std::string& file, bool loop) override;
    void stop(engine::SoundId id) override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;

    // An effect's samples; null, and reported, when the file cannot be decoded.
    Mix_Chunk* decode(const std::string& file);
    bool isPlaying(engine::SoundId id) const { return channelOf(id).has_value(); }

private:
    std::optional<int> channelOf(engine::SoundId id) const;

    Subsystem subsystem{SDL_INIT_AUDIO, "no audio"};
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<engine::SoundId, 32> lastOnChannel{};
    std::string musicBytes;
    Owned<Mix_Music, Mix_FreeMusic> music;
};

} // namespace desktop
