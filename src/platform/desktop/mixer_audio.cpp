/*
 * Effects are decoded whole on first use and cached by file name, while a single tune is read from
 * musicBytes as it plays. preload and play both go through decode, so a preloaded effect starts
 * without a wait. play records each id in lastOnChannel, and stop and isPlaying find the sound
 * again through channelOf.
 */
#include "platform/desktop/mixer_audio.h"

#include "engine/assets.h"

namespace desktop {
namespace {

// Decoding holds the mixer up, so a file as long as a tune is not worth preloading.
constexpr std::size_t largestPreload = 400'000;

int mixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1 gives 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::string bytesOf(const std::string& file)
{
    return engine::services().files->read(file).value_or("");
}

} // namespace

MixerAudio::MixerAudio()
{
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
        throw SdlError("no audio");
    // One channel for each of the 32 slots, so a channel number from Mix_PlayChannel is a valid
    // index.
    Mix_AllocateChannels(static_cast<int>(lastOnChannel.size()));
}

MixerAudio::~MixerAudio()
{
    // Music and samples must be freed before the mixer closes; left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* MixerAudio::decode(const std::string& file)
{
    // A failed decode leaves its null entry in the map, so the file is reported once and not read
    // again.
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew) {
        const std::string bytes = bytesOf(file);
        entry->second.reset(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
        if (!entry->second)
            engine::assets().reportBad(file);
    }
    return entry->second.get();
}

void MixerAudio::preload(const std::string& file)
{
    if (bytesOf(file).size() <= largestPreload)
        decode(file);
}

void MixerAudio::play(engine::SoundId id, const std::string& file, bool loop)
{
    Mix_Chunk* samples = decode(file);
    // With every channel busy Mix_PlayChannel returns -1, and the effect is dropped without
    // recording its id.
    if (const int channel = samples ? Mix_PlayChannel(-1, samples, loop ? -1 : 0) : -1; channel >= 0)
        lastOnChannel[channel] = id;
}

std::optional<int> MixerAudio::channelOf(engine::SoundId id) const
{
    // An id that is not found gives 32, which the size check rejects. A slot keeps its id after
    // the sound ends, hence Mix_Playing.
    const auto channel = static_cast<int>(std::ranges::find(lastOnChannel, id) - lastOnChannel.begin());
    return channel < std::ssize(lastOnChannel) && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
}

void MixerAudio::stop(engine::SoundId id)
{
    if (const auto channel = channelOf(id))
        Mix_HaltChannel(*channel);
}

void MixerAudio::stopEffects()
{
    Mix_HaltChannel(-1);
}

void MixerAudio::setEffectsVolume(float volume)
{
    Mix_Volume(-1, mixerVolume(volume));
}

void MixerAudio::playMusic(const std::string& file, bool loop)
{
    // The old tune still reads from musicBytes, so it has to go before the string is overwritten.
    music.reset();
    musicBytes = bytesOf(file);
    music.reset(Mix_LoadMUS_RW(streamOf(musicBytes), SDL_TRUE));
    // Here 1 means once, whereas Mix_PlayChannel counts repeats and takes 0 for that.
    if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0)
        engine::assets().reportBad(file);
}

void MixerAudio::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace desktop
