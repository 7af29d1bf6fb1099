// Plays every level and reports, for each view, how fast it runs, draws and builds; then the memory used.
#include "drive/Solver.h"
#include "engine/canvas.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <malloc.h>

namespace plimbury::drive {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Time_Drawing(const std::function<void()>& draw)
{
    const auto start = Clock::now();
    draw();
    glFinish();
    return Seconds_Since(start);
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

struct Figures {
    double Played = 0, Spent = 0; // seconds in the game, and on the clock, without drawing
    double Build = 0;             // making the view and drawing it for the first time
    double Frame = 0, Floor = 1;  // its slowest step's frame, and one blended picture at that moment
};

// Takes a level's figures as the solver plays it.
class Survey {
public:
    explicit Survey(int level) : Me({.Level = level})
    {
        Floor_Picture = assets().picture("LS_BG.png");
        Me.Draw();
        Draw_Floor();
        // Once more, now that the window is open, and after a scene that shares no picture with it.
        director().replaceScene(sceneOf<Layer>());
        director().changeScenes();
        const auto start = Clock::now();
        Start_Selected_Level();
        Me.Frame();
        Last_Frame = Seconds_Since(start);

        for (bool isNew = true; !Is_Over(); isNew = Play_A_While()) {
            if (isNew)
                Time_Build();
            Time_Frame();
        }
    }

    std::vector<std::pair<std::string, Figures>> Views;

private:
    bool Is_Over() const { return Me.Hud()->Is_Level_Complete() || Me.Seconds() > 2000; }

    Figures& Current()
    {
        const auto known = std::ranges::find(Views, Me.Screen_Name(), [](const auto& view) { return view.first; });
        return (known == Views.end() ? Views.emplace_back(Me.Screen_Name(), Figures{}) : *known).second;
    }

    // Returns whether another view has come up.
    bool Play_A_While()
    {
        Figures& figures = Current();
        const int scene = director().sceneChanges(), step = Me.View()->Step();
        const double from = Me.Seconds();
        const auto start = Clock::now();
        auto frameStart = start;
        double seen = from;
        const auto hasMovedOn = [&] {
            if (std::exchange(seen, Me.Seconds()) != Me.Seconds())
                Last_Frame = Seconds_Since(std::exchange(frameStart, Clock::now()));
            return scene != director().sceneChanges() || Me.View()->Step() != step || Is_Over();
        };
        Me.Follow([this] { Take_A_Turn(Me); }, hasMovedOn, 300);
        figures.Spent += Seconds_Since(start);
        figures.Played += Me.Seconds() - from;
        return scene != director().sceneChanges();
    }

    void Time_Build()
    {
        Me.Wait_Until([] { return !director().isInTransition(); });
        Current().Build = std::max(Current().Build, Last_Frame + Time_Drawing([this] { Me.Draw(); }));
    }

    // Once the doors are open.
    void Time_Frame()
    {
        if (Me.Seconds() < 1.5)
            Me.Wait(1.5f);
        std::vector<double> frames, floors;
        for (int round = 0; round < 15; ++round) {
            frames.push_back(Time_Drawing([this] { Me.Draw(); }));
            floors.push_back(Time_Drawing([this] { Draw_Floor(); }));
        }
        if (Figures& figures = Current(); Median(frames) / Median(floors) > figures.Frame / figures.Floor) {
            figures.Frame = Median(frames);
            figures.Floor = Median(floors);
        }
    }

    void Draw_Floor() const
    {
        Canvas canvas(Design_Size);
        const Affine placement = Affine::onto(Rect::around(Screen_Centre, Floor_Picture->size));
        canvas.add({Floor_Picture.get(), placement, unitSquare, white, 0.5f});
        glDisable(GL_DEPTH_TEST); // one picture alone has no need of it
        services().renderer->draw(canvas);
        glEnable(GL_DEPTH_TEST);
    }

    Player Me;
    PictureRef Floor_Picture;
    double Last_Frame = 0;
};

void Report_View(benchmark::State& state, const Figures& figures)
{
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(figures.Frame);
    state.counters["x_real_time"] = figures.Played / figures.Spent;
    state.counters["floors"] = figures.Frame / figures.Floor;
    state.counters["floor_ms"] = figures.Floor * 1000;
    state.counters["build_ms"] = figures.Build * 1000;
}

// A line of the kernel's account of this process.
double Megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Three rounds through all the levels by the next button, drawing as it goes.
void Report_Memory(benchmark::State& state)
{
    malloc_trim(0);
    Player player({.Level = 1});
    director().pushScene(sceneOf<Layer>());
    director().changeScenes();
    player.Draw();
    director().popScene();
    const double empty = Megabytes("VmRSS:");

    const auto isComplete = [&player, frame = 0]() mutable {
        if (++frame % 60 == 0)
            player.Draw();
        const auto* hud = player.Hud(); // none while a scene change is under way
        return hud && hud->Awaits_Choice();
    };
    for ([[maybe_unused]] const auto iteration : state) {
        for (int round = 1; round <= 3; ++round) {
            std::ofstream("/proc/self/clear_refs") << 5; // forgets the peak so far
            for (int level = 1; level <= Total_Level; ++level) {
                player.Follow([&] { Take_A_Turn(player); }, isComplete, 2000);
                player.Tap(player.Find("BT_LC_Next.png"));
                player.Wait(1);
                player.Forget_Trace();
            }
            state.counters["peak_MB_" + std::to_string(round)] = Megabytes("VmHWM:") - empty;
        }
    }
    state.counters["empty_MB"] = empty;
}

} // namespace
} // namespace plimbury::drive

int main(int argc, char** argv)
{
    using namespace plimbury::drive;
    benchmark::Initialize(&argc, argv);
    for (int level = 1; level <= plimbury::Total_Level; ++level)
        for (const auto& [name, figures] : Survey(level).Views)
            benchmark::RegisterBenchmark(name.c_str(), Report_View, figures)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("Memory", Report_Memory)->Iterations(1);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
