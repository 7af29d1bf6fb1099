/*
 * Feeds SDL events to the director and the application, and runs the frames. Mouse and finger
 * events both end in postTouch, which takes a point as shares of the window and hands on one in
 * design units. While the director is stopped the loop sleeps until an event comes; otherwise a
 * turn empties the event queue, advances the director, draws, presents and waits until the next
 * frame is due.
 */
#include "platform/desktop/event_loop.h"

#include "engine/application.h"
#include "engine/director.h"

#include <chrono>
#include <thread>

namespace desktop {

using namespace engine;

namespace {

// Finger ids are masked to 31 bits and so are never negative, which keeps the mouse apart from
// every finger.
constexpr int mouseFinger = -1;

void postTouch(TouchPhase phase, int finger, Vec2 inWindow, const GlWindow& window)
{
    director().input().postTouch(phase, {finger, window.toFrame(inWindow) * director().designSize()});
}

// SDL also reports each real touch as a mouse, and may report the mouse as a touch.
void postMouse(TouchPhase phase, Uint32 device, Vec2 point, const GlWindow& window)
{
    // Mouse positions come in points, so they are divided by the window's size to match SDL's
    // finger positions, which are shares already.
    if (device != SDL_TOUCH_MOUSEID)
        postTouch(phase, mouseFinger, {point.x / window.size().x, point.y / window.size().y}, window);
}

void postFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, const GlWindow& window)
{
    if (finger.touchId != SDL_MOUSE_TOUCHID)
        postTouch(phase, static_cast<int>(finger.fingerId & SDL_MAX_SINT32), {finger.x, finger.y}, window);
}

} // namespace

void handleEvent(const SDL_Event& event, const GlWindow& window)
{
    switch (event.type) {
    case SDL_QUIT:
        return director().end();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const SDL_MouseButtonEvent& click = event.button; click.button == SDL_BUTTON_LEFT)
            postMouse(click.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, click.which,
                      {click.x, click.y}, window);
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            postMouse(TouchPhase::Moved, event.motion.which, {event.motion.x, event.motion.y}, window);
        return;
    case SDL_FINGERDOWN:
        return postFinger(TouchPhase::Began, event.tfinger, window);
    case SDL_FINGERMOTION:
        return postFinger(TouchPhase::Moved, event.tfinger, window);
    case SDL_FINGERUP:
        return postFinger(TouchPhase::Ended, event.tfinger, window);
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            director().input().postKey(backKey);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Application::current()->enterBackground();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            Application::current()->enterForeground();
        return;
    }
}

void runEventLoop(GlWindow& window)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    auto lastFrame = Clock::now(), nextFrame = lastFrame;
    while (!director().hasEnded()) {
        SDL_Event event;
        if (director().isStopped() && SDL_WaitEvent(&event)) {
            handleEvent(event, window);
            // Restarts the clock, so that the time spent stopped is not passed to advance as one
            // long step.
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            handleEvent(event, window);

        const auto now = Clock::now();
        director().advance(Seconds(now - lastFrame).count());
        lastFrame = now;
        director().draw();
        window.present();

        nextFrame += std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        // A frame that overran moves the schedule to now instead of leaving a backlog: with frames
        // due every 16 ms, one that takes 40 ms is followed at once by the next, and the one after
        // is due at 56 ms.
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace desktop
