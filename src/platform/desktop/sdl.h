// Ownership for SDL's things.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto release> struct Releaser {
    template <class T> void operator()(T* handle) const { release(handle); }
};

template <class T, auto release> using Owned = std::unique_ptr<T, Releaser<release>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Something that SDL could not do, with SDL's reason.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps a part of SDL started.
class Subsystem {
public:
    Subsystem(Uint32 flag, const std::string& failure) : flag(flag)
    {
        if (SDL_InitSubSystem(flag) != 0)
            throw SdlError(failure);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag); }

private:
    Uint32 flag;
};

// A read-only stream over bytes that outlive it.
inline SDL_RWops* streamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace desktop
