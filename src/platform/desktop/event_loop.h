#pragma once

#include "platform/desktop/gl_window.h"

namespace desktop {

// Passes one of SDL's events on to the director and the application.
void handleEvent(const SDL_Event& event, const GlWindow& window);

// Runs frames at the director's pace until the game ends or the window is closed.
void runEventLoop(GlWindow& window);

} // namespace desktop
