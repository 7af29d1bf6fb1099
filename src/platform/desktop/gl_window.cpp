/*
 * Opens the window with its GL context and converts between the window and the frame that the game
 * is drawn in. launchSize gives the frame its shape, and fitInto scales that shape into a space:
 * in pixels for viewport, in points for toFrame, so that drawing and touches agree on a
 * high-density screen. open has to succeed before the methods that measure the window have one to
 * ask.
 */
#include "platform/desktop/gl_window.h"

#include "platform/desktop/asset_folder.h"

namespace desktop {

using namespace engine;

void GlWindow::open(const std::string& title, const SurfaceAttributes& attributes)
{
    if (window)
        return;
    video.emplace(SDL_INIT_VIDEO, "no display");
    // SDL falls back on drawing to nowhere, which is only welcome when it was asked for.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        throw std::runtime_error("no display: neither X11 nor Wayland is available");

    // SDL reads these when the window and context are created, so they are set before both.
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : wanted)
        SDL_GL_SetAttribute(attribute, value);

    // In full screen the desktop's size replaces the one asked for, and frameSize reports it from
    // then on.
    if (SDL_DisplayMode screen; (flags & SDL_WINDOW_FULLSCREEN) && SDL_GetDesktopDisplayMode(0, &screen) == 0)
        launchSize = {screen.w, screen.h};
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(launchSize.x), static_cast<int>(launchSize.y),
                                  flags | SDL_WINDOW_OPENGL));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // A failed window leaves the context null too, so one check covers both steps.
    if (!context)
        throw SdlError("no OpenGL ES 3 window");
    SDL_GL_SetSwapInterval(1);
}

void GlWindow::openUrl(const std::string& address)
{
    const bool isLocal = address.find("://") == std::string::npos;
    const std::string url = isLocal ? "file://" + (AssetFolder::besideProgram() / address).string() : address;
    if (SDL_OpenURL(url.c_str()) != 0)
        services().log->line("cannot open " + url);
}

// The smaller ratio keeps both sides inside: 1136x640 in 1920x1200 is scaled by 1.69, not 1.875,
// to about 1920x1082, with 59 left above and below.
Rect GlWindow::fitInto(Size space) const
{
    return Rect::around(space / 2, launchSize * std::min(space.x / launchSize.x, space.y / launchSize.y));
}

SDL_Rect GlWindow::viewport() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    const Rect frame = fitInto({width, height});
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(frame.x), whole(frame.y), whole(frame.width), whole(frame.height)};
}

Size GlWindow::size() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

Vec2 GlWindow::toFrame(Vec2 inWindow) const
{
    const Rect frame = fitInto(size());
    // A point on the bars ends up outside 0 to 1, as nothing is clamped here.
    const Vec2 point = inWindow * size() - frame.corner();
    return {point.x / frame.width, 1 - point.y / frame.height};
}

} // namespace desktop
