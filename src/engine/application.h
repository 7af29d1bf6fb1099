// What a game gives the platform to drive.
#pragma once

#include "engine/services.h"

namespace engine {

// Making one makes it the current application.
class Application {
public:
    Application() { instance = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application()
    {
        if (instance == this)
            instance = nullptr;
    }

    static Application* current() { return instance; }

    // Called once, when there is a director. Sets the game up and gives it its first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual SurfaceAttributes surfaceAttributes() const = 0;

private:
    static inline Application* instance = nullptr;
};

} // namespace engine
