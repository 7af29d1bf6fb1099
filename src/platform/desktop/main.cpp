/*
 * Starts the game on the desktop: reads the options, installs the services, opens the window and
 * runs the event loop until the game ends. play keeps the order that the steps rely on, with the
 * log in place before audio may complain and the window open before the application is launched.
 * An exception that leaves play is printed by main and turned into a failing status, and the
 * cleanup still follows.
 */
#include "app/Start_Up.h"
#include "engine/engine.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/event_loop.h"
#include "platform/desktop/frame_size.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/settings_file.h"
#include "platform/desktop/stand_in_host.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace desktop;
using namespace engine;

class ConsoleLog : public Log {
public:
    void line(const std::string& text) override { std::cerr << text << '\n'; }
};

void installServices(const std::shared_ptr<GlWindow>& window)
{
    Services& installed = services();
    installed.log = std::make_shared<ConsoleLog>();
    installed.files = std::make_shared<AssetFolder>(AssetFolder::besideProgram());
    installed.settings = std::make_shared<SettingsFile>(SettingsFile::userFolder());
    installed.java = std::make_shared<StandInHost>();
    installed.display = window;
    installed.renderer = std::make_shared<GlRenderer>(window);
}

// Sound is optional: when the mixer cannot start, audio keeps the value it had and the game goes
// on.
void installAudio()
{
    try {
        services().audio = std::make_shared<MixerAudio>();
    } catch (const SdlError& error) {
        services().log->line(std::string(error.what()) + "; playing silently");
    }
}

void play(Size size, bool fullscreen)
{
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    const auto window = std::make_shared<GlWindow>(size, flags);
    installServices(window);
    plimbury_app_init(nullptr);
    // The window comes first, so that a machine without a display says only that.
    window->open("Plimbury", Application::current()->surfaceAttributes());
    installAudio();

    const Director director;
    Application::current()->launch();
    runEventLoop(*window);
}

} // namespace

int main(int argc, char** argv)
{
    int status = EXIT_SUCCESS;
    try {
        CLI::App command(
            "Plimbury: clean and care for the animals. Play with the mouse or a finger; Escape goes back.");
        std::string size = "1136x640";
        bool fullscreen = false;
        command.add_option("--size", size, "The window's size")->type_name("WxH")->check(frameSizeComplaint);
        command.add_flag("--fullscreen", fullscreen, "Fill the screen");
        // For --help or a bad option this macro itself returns from main, before any service is
        // installed.
        CLI11_PARSE(command, argc, argv);
        // The option's check uses the same parser, and the default size parses too, so value()
        // finds a size.
        play(parseFrameSize(size).value(), fullscreen);
    } catch (const std::exception& error) {
        std::cerr << "plimbury: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Lets go of the window while SDL is still running, since destroying it and its context calls
    // into SDL.
    services() = {};
    SDL_Quit();
    return status;
}
