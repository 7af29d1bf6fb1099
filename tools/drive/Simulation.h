// The real game with the real assets, on a simulated clock. It draws only when asked for a picture.
#pragma once

#include "app/state/Globals.h"
#include "platform/desktop/stand_in_host.h"

#include <filesystem>
#include <ostream>

namespace desktop {
class GlRenderer;
class GlWindow;
struct Bitmap;
} // namespace desktop

namespace plimbury::drive {

inline constexpr float Frame_Time = 1.0f / 60;

struct Options {
    Size Frame = Design_Size;
    std::uint32_t Seed = 1;
    int Level = 0;                   // when not 0, this level starts at time 0
    std::filesystem::path Data = {}; // where settings are kept; fresh ones when empty
    desktop::StandInHost::Answers Host = {};
    std::ostream* Echo = nullptr; // gets each happening as a line
};

struct Happening {
    double Seconds;
    std::string Kind, Text;

    bool operator==(const Happening&) const = default;
};

// There is one at a time.
class Simulation {
public:
    explicit Simulation(const Options& options);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    void Run_Frame();
    double Seconds() const { return static_cast<double>(Frames) / 60; }

    // The running scene's screen or view, and its class's name.
    Node& Screen() const { return *director().runningScene()->children().front(); }
    const std::string& Screen_Name() const { return Last_Screen; }
    // Prints the running scene's nodes, one to a line.
    void Print_Tree(std::ostream& out) const;

    // Draws a frame through real GL.
    void Draw();
    desktop::Bitmap Photograph();
    // Writes the frame as a PNG; throws when it cannot.
    void Shot(const std::filesystem::path& file);

    void Record(std::string kind, std::string text);
    const std::vector<Happening>& Trace() const { return Happenings; }
    // The texts of one kind of happening that begin with `prefix`, in order.
    std::vector<std::string> Texts(std::string_view kind, std::string_view prefix = {}) const;
    std::size_t Count(std::string_view kind, std::string_view prefix = {}) const { return Texts(kind, prefix).size(); }
    // When such a thing happened last; negative when it never did.
    double Time_Of(std::string_view kind, std::string_view prefix = {}) const;
    void Forget_Trace() { Happenings.clear(); }
    bool Missed_An_Asset() const { return Has_Missed; }

    // What the host answers, which may change while the game runs.
    desktop::StandInHost::Answers& Host() { return Stand_In->answers; }
    float Music_Volume = 1, Effects_Volume = 1;
    std::map<SoundId, std::string> Looping_Sounds; // those that nothing has stopped yet
    std::vector<std::string> Stopped_Sounds;       // the effects that the game has stopped one by one

private:
    void Watch_Scene();

    std::ostream* Echo;
    std::vector<Happening> Happenings;
    std::shared_ptr<desktop::StandInHost> Stand_In;
    std::shared_ptr<desktop::GlWindow> Window;
    std::shared_ptr<desktop::GlRenderer> Painter;
    std::optional<Director> Stage;
    std::string Last_Screen;
    std::int64_t Frames = 0;
    int Last_Change = 0, Last_Step = 0;
    bool Has_Missed = false;
};

} // namespace plimbury::drive
