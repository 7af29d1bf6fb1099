#pragma once

#include "engine/services.h"
#include "platform/desktop/sdl.h"

namespace desktop {

// A window with an OpenGL ES 3 context. However it is resized, the game keeps the shape that it was
// launched with, centred between dark bars.
class GlWindow : public engine::Display {
public:
    GlWindow(engine::Size size, Uint32 flags) : launchSize(size), flags(flags) {}

    // Throws when there is no display or no GL.
    void open(const std::string& title, const engine::SurfaceAttributes& attributes) override;
    engine::Size frameSize() const override { return launchSize; }
    // An address without a scheme is a page among the assets.
    void openUrl(const std::string& address) override;

    // The pixels that the game is drawn in.
    SDL_Rect viewport() const;
    // The window's size in points, which mouse positions are given in.
    engine::Size size() const;
    // From shares of the window, y down, to shares of the game's frame, y up.
    engine::Vec2 toFrame(engine::Vec2 inWindow) const;
    void present() { SDL_GL_SwapWindow(window.get()); }

private:
    engine::Rect fitInto(engine::Size space) const;

    engine::Size launchSize;
    Uint32 flags;
    std::optional<Subsystem> video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

} // namespace desktop
