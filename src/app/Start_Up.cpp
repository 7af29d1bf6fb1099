/*
 * Makes the application object and takes the game from launch to its loading screen. Launch opens
 * the display first, because measuring needs the real frame size, and writes the first-run
 * settings before the volumes are read from them.
 */
#include "app/Start_Up.h"

#include "app/state/Switches.h"
#include "bridge/Analytics.h"
#include "levels/Levels.h"
#include "shell/Loading_Screen.h"

#include <fmt/core.h>

namespace plimbury {
namespace {

void Measure_Frame(Size frame)
{
    Game.Device_SIZE = frame;
    // A 1420 by 640 frame gives 0.8 here and a side gap of (1 / 0.8 - 1) * 568 = 142 units. A 1136
    // by 800 frame gives 1.25, which becomes a vertical factor of 0.8 and a gap of 80.
    Game.Max_ScaleX = (frame.y * Design_Size.x) / (frame.x * Design_Size.y);
    if (Game.Max_ScaleX > 1) {
        Game.Max_ScaleY = 1 / Game.Max_ScaleX;
        Game.Max_ScaleX = 1;
    }
    Game.Max_Gap_WIDTH = (1 / Game.Max_ScaleX - 1) * Design_Size.x * 0.5f;
    Game.Max_Gap_HEIGHT = (1 / Game.Max_ScaleY - 1) * Design_Size.y * 0.5f;
}

void Write_First_Run_Settings()
{
    for (const char* key : {"First_Time", Sound_Switch, Music_Switch})
        Save_Switch(key, true);
    for (int group = 1; group <= 6; ++group)
        for (int item = 1; item <= 12; ++item)
            Save_Switch(fmt::format("Dress_Item_Lock_{}_{}", group, item), true);
}

class Plimbury_App : public Application {
public:
    bool launch() override
    {
        services().display->open("Plimbury", surfaceAttributes());
        director().setFrameInterval(1.0f / 60);
        director().setDesignSize(Design_Size);
        Measure_Frame(services().display->frameSize());

        if (!Is_On("First_Time"))
            Write_First_Run_Settings();

        audio::preloadMusic("Main_BG_Music.mp3");
        audio::playMusic("Main_BG_Music.mp3", true);
        Apply_Music_Switch();
        Apply_Sound_Switch();
        Analytics::Start();

        Set_Level_Table(First_Views());
        director().replaceScene(Loading_Screen::createScene());
        return true;
    }

    void enterBackground() override { director().stopFrames(); }
    void enterForeground() override { director().startFrames(); }

    SurfaceAttributes surfaceAttributes() const override
    {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
    }
};

std::unique_ptr<Application> App_Owner;

} // namespace
} // namespace plimbury

void plimbury_app_init(void*)
{
    engine::services().log->debug("main", "plimbury_app_init");
    // The new object is built before the old one is destroyed, and the old destructor clears the
    // current application only if it is still itself, so the new one stays current.
    plimbury::App_Owner = std::make_unique<plimbury::Plimbury_App>();
}
