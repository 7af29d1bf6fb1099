/*
 * Runs the desktop back ends against the real libraries: settings on a real disk, drawing and
 * input through SDL and OpenGL, sound through the mixer. The fixtures build on Stage and put the
 * real renderer, files or audio in place of its services. SDL's offscreen and dummy drivers let
 * this work without a screen or a sound card, and the hints that choose them must be set before
 * the window opens or the mixer starts.
 */
#include "app/Start_Up.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/event_loop.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/settings_file.h"
#include "support/Scratch.h"
#include "support/Stage.h"

#include <fstream>

namespace desktop {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct SettingsOnDisk : Stage {
    Scratch_Folder scratch;
};

TEST_F(SettingsOnDisk, SurviveARestartAndADamagedFileReadsAsEmpty)
{
    SettingsFile first(scratch.Path);
    first.set("SoundOn", true);
    first.flush();
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next line reads the folder.
    std::ofstream(scratch.Path / "settings.json.new") << R"({"Sou)"; // as a kill during a later write leaves it
    EXPECT_TRUE(SettingsFile(scratch.Path).get("SoundOn"));

    // Four kinds of damage: an empty file, one cut short, valid JSON that is no object, and a
    // value of the wrong type. Each must read as the default, false.
    for (const char* damage : {"", R"({"SoundOn": tr)", "[true]", R"({"SoundOn": "yes"})"}) {
        std::ofstream(scratch.Path / "settings.json") << damage;
        EXPECT_FALSE(SettingsFile(scratch.Path).get("SoundOn")) << damage;
    }
}

TEST_F(SettingsOnDisk, AnUnwritableFolderIsLoggedOnce)
{
    std::ofstream(scratch.Path / "file") << "not a folder";
    // No folder can be made beneath a plain file, so saving fails whatever rights the user has.
    SettingsFile settings(scratch.Path / "file/below");
    settings.set("SoundOn", true);
    settings.flush();
    settings.flush();
    // The value is kept in memory although neither flush could save it.
    EXPECT_TRUE(settings.get("SoundOn"));
    EXPECT_THAT(log->lines, ElementsAre(HasSubstr("cannot save")));
}

struct RealWindow : Stage {
    RealWindow()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        window->open("test", {8, 8, 8, 8, 24, 8, 0});
        services().renderer = renderer;
    }
    // Members of this class are destroyed before those of Stage. Ending the stage here lets its
    // scene go while the window and renderer still exist.
    ~RealWindow() override { stage.reset(); }

    // Declared before the renderer, whose initialiser uses it.
    std::shared_ptr<GlWindow> window = std::make_shared<GlWindow>(Size{1136, 640}, SDL_WINDOW_RESIZABLE);
    std::shared_ptr<GlRenderer> renderer = std::make_shared<GlRenderer>(window);
};

TEST_F(RealWindow, DrawsPicturesUprightTintedAndBlended)
{
    // Red above half-transparent white; the right third is clear.
    Bitmap picture{600, 600, {}};
    // i % 600 is the column and i / 600 the row, counted from the top.
    for (int i = 0; i < 600 * 600; ++i)
        picture.pixels.push_back(i % 600 >= 400  ? Bitmap::Pixel{}
                                 : i / 600 < 300 ? Bitmap::Pixel{255, 0, 0, 255}
                                                 : Bitmap::Pixel{255, 255, 255, 128});
    const Scratch_Folder scratch;
    ASSERT_TRUE(picture.save(scratch.Path / "p.png"));
    // The picture goes through a real PNG file and back, so encoding and decoding are tested along
    // with the drawing.
    files->contents["big.png"] = AssetFolder(scratch.Path).read("p.png").value();

    scene().addSprite("big.png", {.at = {100, 100}});
    scene().addSprite("big.png", {.at = {400, 100}, .flipped = true})->setColour({0, 0, 255});
    scene().addSprite("big.png", {.at = {700, 100}, .opacity = 102});
    scene().addSprite("big.png", {.at = {700, 200}});
    scene().addSprite("box.png", {.at = {1000, 100}});
    stage->draw();

    const Bitmap frame = renderer->readPixels();
    const auto rgb = [&](int x, int y) {
        // The scene counts y upwards and the bitmap counts rows downwards, so y 0 is row 639.
        const Bitmap::Pixel pixel = frame.at(x, 639 - y);
        return std::array<int, 3>{pixel.red, pixel.green, pixel.blue};
    };
    const auto about = [](int level) { return AllOf(Ge(level - 2), Le(level + 2)); };
    EXPECT_THAT(rgb(50, 150), ElementsAre(255, 0, 0));
    EXPECT_THAT(rgb(50, 50), Each(about(128)));
    EXPECT_THAT(rgb(170, 150), Each(0));
    // Flipping moves the clear third to the left, so x 470 hits the picture. The blue tint removes
    // red and green from the half-transparent white.
    EXPECT_THAT(rgb(470, 50), ElementsAre(0, 0, about(128)));
    // Two pictures overlap here. The lower one is red at opacity 102, giving 102 on black;
    // half-transparent white on top makes red 128 + 102 * 127 / 255, about 179, and the others
    // 128.
    EXPECT_THAT(rgb(650, 150), ElementsAre(about(179), about(128), about(128)));
    EXPECT_THAT(log->badAssets, ElementsAre("box.png")) << "its file holds no picture";
}

TEST_F(RealWindow, TouchesStillLandAfterAResize)
{
    int presses = 0;
    scene().add<MenuItem>({.at = {100, 600}}, "box.png", [&](Button&) { ++presses; });
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 568, 1000);
    // The scene of 1136 by 640 is halved to fit the width of 568. That makes it 320 high, with
    // (1000 - 320) / 2 = 340 left above and below.
    EXPECT_THAT(window->viewport(), FieldsAre(0, 340, 568, 320));

    for (const bool isDown : {true, false}) {
        SDL_Event mouse{}, echo{}, finger{};
        // Window point (50, 360) lies 20 below the viewport's top. Doubled, that is scene x 100
        // and y 640 - 40 = 600, the button's place. The finger gives the same point as fractions
        // of the window.
        mouse.button = {
            isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_LEFT, isDown, 1, 0, 50, 360};
        echo.button = mouse.button;
        echo.button.which = SDL_TOUCH_MOUSEID;
        finger.tfinger = {isDown ? SDL_FINGERDOWN : SDL_FINGERUP, 0, 1, 7, 50.0f / 568, 0.36f, 0, 0, 1, 0};
        for (const SDL_Event& event : {mouse, echo, finger})
            handleEvent(event, *window);
        frames(1);
    }
    // The mouse and the finger press once each; the mouse event SDL makes from a touch must not
    // add a third.
    EXPECT_EQ(presses, 2);
}

TEST_F(RealWindow, MinimisingStopsTheFramesAndClosingEndsTheGame)
{
    plimbury_app_init(nullptr);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        event.window.event = change;
        handleEvent(event, *window);
        EXPECT_EQ(stage->isStopped(), change == SDL_WINDOWEVENT_MINIMIZED);
    }
    event.type = SDL_QUIT;
    // Queued before the loop starts, since the loop would otherwise have nothing to end it.
    SDL_PushEvent(&event);
    runEventLoop(*window);
    EXPECT_TRUE(stage->hasEnded());
}

struct RealAudio : Stage {
    RealAudio()
    {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        services().files = std::make_shared<AssetFolder>(AssetFolder::besideProgram());
        // Created here and not in the member's initialiser, which would run before the hint is
        // set.
        services().audio = mixer = std::make_shared<MixerAudio>();
    }

    std::shared_ptr<MixerAudio> mixer;
};

TEST_F(RealAudio, EverySoundDecodesAndIsNeitherSilentNorClipped)
{
    int count = 0;
    for (const fs::path& file : fs::directory_iterator(AssetFolder::besideProgram())) {
        if (file.extension() != ".mp3" && file.extension() != ".ogg")
            continue;
        const Mix_Chunk* chunk = mixer->decode(file.filename());
        ASSERT_TRUE(chunk) << file;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes and a sample takes two, hence the half. The peak must stay clear of
        // 32767, the highest 16-bit value.
        EXPECT_THAT(*std::max_element(samples, samples + chunk->alen / 2), AllOf(Gt(1000), Lt(32700))) << file;
        ++count;
    }
    // Guards against a folder with few or no sounds, which would pass the loop unnoticed.
    EXPECT_EQ(count, 126);
}

TEST_F(RealAudio, AStaleIdStopsNothingAndTheVolumeReachesWhatPlays)
{
    const SoundId first = audio::loop("PCV_Shower_SFX.mp3");
    audio::stop(first);
    const SoundId second = audio::loop("PCV_Shower_SFX.mp3");
    // The first id is stopped a second time while the same sound plays under a new id. That newer
    // loop must go on.
    audio::stop(first);
    audio::stop(0);
    EXPECT_TRUE(mixer->isPlaying(second) && !mixer->isPlaying(first));

    audio::playMusic("Main_BG_Music.mp3", true);
    audio::setEffectsVolume(0.5f);
    // A volume of -1 asks the mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio::stopEffects();
    // Stopping the effects ends the loop but leaves the music playing.
    EXPECT_TRUE(Mix_PlayingMusic() && !mixer->isPlaying(second));
    EXPECT_THAT(log->badAssets, IsEmpty());
}

} // namespace
} // namespace desktop
