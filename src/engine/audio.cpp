/*
 * Passes sound requests on to the platform's audio service. A request that names a file asks
 * require() first and reaches the service only when that returns true.
 */
#include "engine/audio.h"

#include "engine/assets.h"

namespace engine::audio {
namespace {

SoundId start(const std::string& file, bool looping)
{
    static SoundId lastId = 0;
    // Counts up even when the file turns out to be missing, so a caller gets a fresh id, starting
    // at 1, that names no sound.
    ++lastId;
    if (assets().require(file))
        services().audio->play(lastId, file, looping);
    return lastId;
}

} // namespace

void preload(const std::string& file)
{
    if (assets().require(file))
        services().audio->preload(file);
}

SoundId play(const std::string& file)
{
    return start(file, false);
}

SoundId loop(const std::string& file)
{
    return start(file, true);
}

void stop(SoundId id)
{
    if (id != 0)
        services().audio->stop(id);
}

void stopEffects()
{
    services().audio->stopEffects();
}

void setEffectsVolume(float volume)
{
    services().audio->setEffectsVolume(volume);
}

void preloadMusic(const std::string& file)
{
    assets().require(file);
}

void playMusic(const std::string& file, bool looping)
{
    if (assets().require(file))
        services().audio->playMusic(file, looping);
}

void setMusicVolume(float volume)
{
    services().audio->setMusicVolume(volume);
}

} // namespace engine::audio
