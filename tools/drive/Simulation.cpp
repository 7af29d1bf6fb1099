/*
 * Runs the game on the desktop with back ends that note what they are asked to do. The constructor
 * resets the global Game, fills services(), launches the app and can go straight to a level. After
 * that Run_Frame advances the stage by a fixed time and Watch_Scene notes each new scene or step.
 * Everything noted goes through Record into Happenings, which Texts and Time_Of search. Game and
 * services() are shared by the whole process, so only one Simulation may be alive at a time.
 */
#include "drive/Simulation.h"

#include "app/Start_Up.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/settings_file.h"
#include "shell/Editing.h"
#include "shell/FIR_CONFIG.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <map>

namespace plimbury::drive {
namespace {

std::string Class_Name(const Node& node)
{
    // The demangler allocates this with malloc, hence the free.
    const desktop::Owned<char, std::free> full(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string name = full.get();
    // Turns plimbury::MainScreen into MainScreen. Without a colon, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

// A back end that tells the simulation what it is asked to do.
template <class Base> struct Traced : Base {
    // Keeps only a reference, so a back end must not be called once its simulation has gone.
    explicit Traced(Simulation& simulation) : Run(simulation) {}
    Simulation& Run;
};

struct Traced_Log : Traced<Log> {
    using Traced::Traced;
    void line(const std::string& text) override { Run.Record("log", text); }
    void print(const std::string& text) override { line(text); }
    void badAsset(const std::string& name) override { Run.Record("missing", name); }
};

struct Traced_Audio : Traced<AudioDevice> {
    using Traced::Traced;
    void play(SoundId id, const std::string& file, bool looping) override
    {
        Run.Record("sound", file);
        // Kept for every sound, looping or not, because stop is given only the id.
        Files[id] = file;
        if (looping)
            Run.Looping_Sounds[id] = file;
    }
    void stop(SoundId id) override
    {
        Run.Looping_Sounds.erase(id);
        // Taking the entry out means that a second stop, or one for an unknown id, adds nothing.
        if (const auto sound = Files.extract(id))
            Run.Stopped_Sounds.push_back(sound.mapped());
    }
    // Files keeps its entries, so a later stop can still name the sound.
    void stopEffects() override { Run.Looping_Sounds.clear(); }
    void playMusic(const std::string& file, bool) override { Run.Record("music", file); }
    void setEffectsVolume(float volume) override { Run.Effects_Volume = volume; }
    void setMusicVolume(float volume) override { Run.Music_Volume = volume; }
    std::map<SoundId, std::string> Files;
};

struct Traced_Host : Traced<desktop::StandInHost> {
    using Traced::Traced;
    void note(const JavaCall& call) override
    {
        // These two are recorded by their first argument alone, which must be a string or std::get
        // throws. Other calls are described whole.
        if (call.method == "setCurrentScreen" || call.method == "logEvent")
            Run.Record(call.method == "logEvent" ? "event" : "screen", std::get<std::string>(call.arguments.front()));
        else
            Run.Record("host", describe(call));
    }
};

struct Traced_Display : Traced<Display> {
    Traced_Display(Simulation& simulation, Size frame) : Traced(simulation), Frame(frame) {}
    Size frameSize() const override { return Frame; }
    void openUrl(const std::string& address) override { Run.Record("log", "open " + address); }
    Size Frame;
};

struct Fixed_Entropy : Entropy {
    explicit Fixed_Entropy(std::uint32_t value) : Value(value) {}
    // The same number at every call, so that chance repeats from run to run.
    std::uint32_t seed() override { return Value; }
    std::uint32_t Value;
};

void Print_Node(std::ostream& out, const Node& node, const Node& screen, int depth)
{
    std::string what = Class_Name(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        what += " " + sprite->pictureName();
    else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node))
        what += " " + skeleton->file() + ":" + skeleton->clipName();
    else if (const auto* system = dynamic_cast<const ParticleSystem*>(&node))
        what += " " + system->file();
    const Rect box = node.boxIn(screen);
    // The empty string is padded to twice the depth, so a node at depth 3 is indented by 6 spaces.
    out << fmt::format("{:{}}{} box {:.0f} {:.0f} {:.0f} {:.0f} {} opacity {} tag {}\n", "", 2 * depth, what, box.x,
                       box.y, box.width, box.height, node.isVisible() ? "visible" : "hidden", node.opacity(),
                       node.tag());
    for (const auto& child : node.children())
        Print_Node(out, *child, screen, depth + 1);
}

} // namespace

Simulation::Simulation(const Options& options)
    : Echo(options.Echo), Stand_In(std::make_shared<Traced_Host>(*this)),
      Window(std::make_shared<desktop::GlWindow>(options.Frame, SDL_WINDOW_HIDDEN)),
      Painter(std::make_shared<desktop::GlRenderer>(Window))
{
    // Made once and shared by all the simulations of the process.
    static const auto folder = std::make_shared<desktop::AssetFolder>(desktop::AssetFolder::besideProgram());
    // Clears what an earlier simulation left behind.
    Game = {};
    Stand_In->answers = options.Host;
    // In place before the app starts, so that what it asks for during start-up is recorded too.
    // Settings are not in the list and are set only when Data is given.
    services() = {
        .log = std::make_shared<Traced_Log>(*this),
        .files = folder,
        .java = Stand_In,
        .entropy = std::make_shared<Fixed_Entropy>(options.Seed),
        .display = std::make_shared<Traced_Display>(*this, options.Frame),
        .renderer = Painter,
        .audio = std::make_shared<Traced_Audio>(*this),
    };
    if (!options.Data.empty())
        services().settings = std::make_shared<desktop::SettingsFile>(options.Data);

    plimbury_app_init(nullptr);
    Stage.emplace();
    Application::current()->launch();
    if (options.Level != 0) {
        // What the title screen and the level list would have done on the way.
        FIR_CONFIG().Firebase_Init();
        // Builds the reverse of Show_Lvl_Thumb: if position 3 shows level 7, Lvl_Tag[7] becomes 3.
        // Click_LVL below is looked up in it, so this must come first.
        for (int position = 1; position <= Game.Total_Show_Lvl; ++position)
            Game.Lvl_Tag[Game.Show_Lvl_Thumb[position]] = position;
        Game.Selected_Level = options.Level;
        Game.Click_LVL = Game.Lvl_Tag.at(options.Level);
        Replace_Level();
    }
    // A scene that was asked for comes up only here; Watch_Scene then records it as the first one.
    Stage->changeScenes();
    Watch_Scene();
}

Simulation::~Simulation()
{
    // The stage goes first, while the services its scenes may use are still there. Then the back
    // ends, which refer to this object, are let go.
    Stage.reset();
    services() = {};
}

void Simulation::Run_Frame()
{
    // Counted before the check, so the count goes on after the game has ended.
    ++Frames;
    if (Stage->hasEnded())
        return;
    Stage->advance(Frame_Time);
    // Recorded once, since later calls return above. The screen is not looked at after the end.
    if (Stage->hasEnded())
        Record("exit", "");
    else
        Watch_Scene();
}

void Simulation::Watch_Scene()
{
    const auto* view = dynamic_cast<const Editing*>(&Screen());
    // A new scene takes precedence over a new step. Entering a level at step 1 records only
    // "scene"; moving on to step 2 records "step 2".
    if (Last_Change != Stage->sceneChanges()) {
        Last_Change = Stage->sceneChanges();
        Last_Screen = Class_Name(Screen());
        Record("scene", Last_Screen);
    } else if (view && view->Step() != Last_Step) {
        Record("step", std::to_string(view->Step()));
    }
    // Updated in either case, so that a new scene's opening step is not reported a frame later.
    Last_Step = view ? view->Step() : 0;
}

void Simulation::Print_Tree(std::ostream& out) const
{
    Print_Node(out, Screen(), Screen(), 0);
}

void Simulation::Draw()
{
    // SDL reads the hints as it starts up, so they must come before the window is opened. The
    // offscreen driver needs no display, and without SDL's signal handlers Ctrl+C still ends the
    // program.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Window->open("Plimbury", Application::current()->surfaceAttributes());
    Stage->draw();
}

desktop::Bitmap Simulation::Photograph()
{
    // Draws first, so the pixels show the present state and not an earlier frame.
    Draw();
    return Painter->readPixels();
}

void Simulation::Shot(const std::filesystem::path& file)
{
    if (!Photograph().save(file))
        throw desktop::SdlError("cannot write " + file.string());
}

void Simulation::Record(std::string kind, std::string text)
{
    // Once set, it stays set.
    Has_Missed = Has_Missed || kind == "missing";
    // Gives lines such as "12.50 step 3", or "12.50 exit" when there is no text. It must come
    // before the strings are moved away below.
    if (Echo)
        *Echo << fmt::format("{:.2f} {}{}{}\n", Seconds(), kind, text.empty() ? "" : " ", text);
    Happenings.push_back({Seconds(), std::move(kind), std::move(text)});
}

std::vector<std::string> Simulation::Texts(std::string_view kind, std::string_view prefix) const
{
    std::vector<std::string> texts;
    // Oldest first; an empty prefix lets every text of the kind through.
    for (const Happening& happening : Happenings)
        if (happening.Kind == kind && happening.Text.starts_with(prefix))
            texts.push_back(happening.Text);
    return texts;
}

double Simulation::Time_Of(std::string_view kind, std::string_view prefix) const
{
    // Searched from the end, so the latest one counts.
    const auto last = std::find_if(Happenings.rbegin(), Happenings.rend(), [&](const Happening& happening) {
        return happening.Kind == kind && happening.Text.starts_with(prefix);
    });
    // -1 lies before any recorded time, so Step_Age can take the larger of two times even when no
    // step has been recorded.
    return last == Happenings.rend() ? -1 : last->Seconds;
}

} // namespace plimbury::drive
