/*
 * Finds nodes on the running screen by the file they show, and plays the game with simulated
 * fingers. Gestures are built from Down, Move and Up, which go through Post, and time passes only
 * in Frame. Follow repeats a plan and sets Should_Stop; Frame tests it after each frame and throws
 * Interruption to end the plan there. A plan can therefore be cut short at any touch or wait, and
 * must not count on reaching its last line.
 */
#include "drive/Player.h"

#include <fmt/core.h>
#include <fnmatch.h>

namespace plimbury::drive {
namespace {

constexpr float Rub_Speed = 28; // units in a frame
constexpr float Longest_Rub = 30;
constexpr double Album_Wait = 2.6; // for a step's tool and hint to arrive

const Node& Running_Screen()
{
    // The running scene must have a child; its first one is the screen.
    return *director().runningScene()->children().front();
}

std::string File_Of(const Node* node)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        return sprite->pictureName();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
        return skeleton->file();
    const auto* system = dynamic_cast<const ParticleSystem*>(node);
    // Other kinds of node give an empty name, which a pattern such as "?*" does not match.
    return system ? system->file() : "";
}

// The middle of the part of a node that is within reach.
Vec2 Handle_Of(const Node* node)
{
    // Both corners are pulled into reach before they are averaged. If reach began at 0, a box from
    // -100 to 50 would be touched at 25, not at -25.
    const Rect box = Box_Of(node), reach = Player::Reach();
    return (reach.nearest(box.corner()) + reach.nearest(box.corner() + box.size())) / 2;
}

int Frames_In(float seconds)
{
    // Rounds to the nearest frame, so a float a hair under a whole number of frames does not lose
    // the last one.
    return static_cast<int>(std::lround(seconds / Frame_Time));
}

} // namespace

Vec2 Position_Of(const Node* node)
{
    return node->positionIn(Running_Screen());
}

Rect Box_Of(const Node* node)
{
    return node->boxIn(Running_Screen());
}

// ---- Looking

const Setting_Panel* Player::Hud() const
{
    // Searched from the last child back, so the one added last wins.
    for (const auto& child : Screen().children() | std::views::reverse)
        if (const auto* hud = dynamic_cast<const Setting_Panel*>(child.get()))
            return hud;
    return nullptr;
}

std::vector<const Node*> Player::All(const std::string& pattern) const
{
    std::vector<Node*> nodes;
    Screen().collect(nodes);
    std::erase_if(nodes, [&](const Node* node) {
        // fnmatch returns 0 for a match, so any other result drops the node.
        return node->name() == "Tool_Sprite" || fnmatch(pattern.c_str(), File_Of(node).c_str(), 0) != 0;
    });
    return {nodes.begin(), nodes.end()};
}

const Node* Player::Find(const std::string& pattern, const std::function<bool(const Node*)>& test) const
{
    return First_Of(All(pattern), [&](const Node* node) { return !test || test(node); });
}

const Node* Player::Find_Shown(const std::string& pattern) const
{
    return Find(pattern, [](const Node* node) { return node->isShown() && Box_Of(node).meets(Reach()); });
}

const Node* Player::Find_Untouched(const std::string& pattern) const
{
    return Find(pattern,
                [](const Node* node) { return Is_Untouched(node) && node->isShown() && Box_Of(node).meets(Reach()); });
}

const Sprite* Player::Tool() const
{
    const auto& children = Screen().children();
    const auto tool = std::ranges::find(children, "Tool_Sprite", &Node::name);
    return tool == children.end() ? nullptr : static_cast<const Sprite*>(tool->get());
}

float Player::Bar_Percent() const
{
    // Call this only while the view has its bar, since the node found is used unchecked.
    return dynamic_cast<const ProgressBar&>(*Find("LD_Progressbar_Fill.png")).percent();
}

Rect Player::Reach()
{
    // Doubled because the gap lies on both sides. A gap of 50 lets a finger go 40 beyond the
    // design size on each side; a gap of 0 keeps it 10 inside.
    return Rect::around(Screen_Centre, Design_Size + Vec2{Game.Max_Gap_WIDTH - 10, Game.Max_Gap_HEIGHT - 10} * 2);
}

// ---- Fingers

void Player::Frame()
{
    Run_Frame();
    if (!Album.empty() && View()) {
        // Counted only while an album is kept; otherwise it stays at 0 and Up takes no picture.
        Frames_Held = View()->Is_Holding() ? Frames_Held + 1 : 0;
        // Equality asks for the picture once in a hold, whereas "open" is asked for again and
        // again and Add_To_Album drops the repeats.
        if (Frames_Held == 24)
            Add_To_Album("held");
        else if (Frames_Held == 0 && Step_Age() >= Album_Wait)
            Add_To_Album("open");
    }
    if (Should_Stop && Should_Stop())
        throw Interruption{};
}

void Player::Wait(float seconds)
{
    for (int frames = Frames_In(seconds); frames > 0; --frames)
        Frame();
}

bool Player::Wait_Until(const std::function<bool()>& condition, float seconds)
{
    for (int frames = Frames_In(seconds); frames > 0 && !condition(); --frames)
        Frame();
    // Asked once more, as it may have come true in the last frame. The condition must bear being
    // called twice in a row.
    return condition();
}

void Player::Post(TouchPhase phase, Vec2 point, int finger)
{
    // Only a plan is kept within reach; touches made outside Follow go where they are told.
    if (Should_Stop)
        point = Reach().nearest(point);
    // Slide_To and the plain Up() continue from here, so a second finger must not change it.
    if (finger == 0)
        Finger = point;
    // Noted before the frame runs, because Frame may throw and Lift_All must still know which
    // fingers are down.
    if (phase == TouchPhase::Ended)
        Fingers_Down.erase(finger);
    else
        Fingers_Down[finger] = point;
    // Scaled about the centre of the screen: at a scale of 1.2, a point 100 units from the centre
    // is posted 120 from it.
    director().input().postTouch(phase, {finger, Screen_Centre + (point - Screen_Centre) * Game.Max_Scale()});
    Frame();
}

void Player::Down(Vec2 point, int finger)
{
    Post(TouchPhase::Began, point, finger);
}

void Player::Move(Vec2 point, int finger)
{
    Post(TouchPhase::Moved, point, finger);
}

void Player::Up(Vec2 point, int finger)
{
    // Catches a hold too short to reach 24 frames, while the tool is still in hand.
    if (Frames_Held > 5)
        Add_To_Album("held");
    Post(TouchPhase::Ended, point, finger);
}

void Player::Lift_All()
{
    // Goes through a copy, since each Up erases its finger from the map.
    for (const auto& [finger, point] : std::map(Fingers_Down))
        Up(point, finger);
}

void Player::Tap(Vec2 point)
{
    Down(point);
    Up(point);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds)
{
    Down(from);
    Slide_To(to, seconds);
    Up();
}

void Player::Slide_To(Vec2 point, float seconds)
{
    const Vec2 from = Finger;
    // At least one move, so that a slide of no length in time still arrives. The last fraction is
    // exactly 1.
    const int frames = std::max(1, Frames_In(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        Move(lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
}

void Player::Back()
{
    director().input().postKey(backKey);
    Frame();
}

// ---- Gestures

void Player::Tap(const Node* node)
{
    if (node)
        Tap(Handle_Of(node));
}

bool Player::Pick(const Node* item)
{
    if (!item)
        return false;
    Down(Handle_Of(item));
    // Down has already run a frame, so the view has had the touch by now.
    const bool holds = View() && View()->Is_Holding();
    if (!holds)
        Up();
    return holds;
}

void Player::Carry(const Node* item, Vec2 target)
{
    if (!Pick(item))
        return;
    Slide_To(target);
    Up();
}

void Player::Rub(const Node* icon, Vec2 probe, const std::function<std::optional<Vec2>()>& aim)
{
    if (!Pick(icon))
        return;
    Vec2 spot = Finger;
    for (int frame = 0; frame < Frames_In(Longest_Rub) && View() && View()->Is_Holding(); ++frame) {
        // When `aim` gives nothing, the last spot stays. With a target at (300, 200) and a probe
        // of (0, 50), the finger goes to (300, 150).
        if (const auto target = aim())
            spot = *target - probe;
        // Swaying 3 units to either side keeps the finger moving even once it is on the spot.
        const Vec2 way = spot + Vec2{frame % 2 == 0 ? 3 : -3, 0} - Finger;
        // Covers at most 28 units: a way of 280 is cut to a tenth, a way of 20 is taken whole. The
        // lower bound of 1 avoids dividing by zero.
        Move(Finger + way * std::min(1.0f, Rub_Speed / std::max(way.length(), 1.0f)));
    }
    Up();
}

void Player::Rub(const Node* icon, Vec2 probe, const std::string& pattern, const std::function<bool(const Node*)>& test)
{
    // Gathered once, but tested afresh at each move, so a target that no longer passes gives way
    // to the next. Nodes added during the rub are not seen.
    const std::vector<const Node*> targets = All(pattern);
    Rub(icon, probe, [&]() -> std::optional<Vec2> {
        const Node* target = First_Of(targets, test);
        return target ? std::optional(Box_Of(target).centre()) : std::nullopt;
    });
}

// ---- Plans

// A plan starts afresh whenever the scene changes, so it never looks at a node that has gone.
bool Player::Follow(const std::function<void()>& plan, const std::function<bool()>& done, float seconds)
{
    const double deadline = Seconds() + seconds;
    const auto isOver = [&] { return done() || Seconds() >= deadline || director().hasEnded(); };
    // Plans may nest. The inner call's test replaces the outer one while it runs, so the outer
    // limit is checked again only after it returns.
    const auto outer = Should_Stop;
    while (!isOver()) {
        Should_Stop = [&, scene = director().sceneChanges()] { return isOver() || scene != director().sceneChanges(); };
        try {
            // Inside the try because lifting a finger runs a frame, which may throw.
            Lift_All();
            if (!Album.empty() && View())
                Wait_Until([this] { return Step_Age() >= Album_Wait; });
            plan();
            // Lets time pass even when the plan did nothing, or the loop would never reach its
            // deadline.
            Frame();
        } catch (const Interruption&) {
            Should_Stop = outer;
        }
    }
    Should_Stop = outer;
    return done();
}

double Player::Step_Age() const
{
    // The later of the two counts, since a new scene is recorded without a step of its own.
    return Seconds() - std::max(Time_Of("scene"), Time_Of("step"));
}

void Player::Keep_Album(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    Album = folder;
}

void Player::Add_To_Album(const char* moment)
{
    if (!View())
        return;
    // Screen, step and moment make the key, so a step played again adds no picture. The first
    // page, say X-2-held, is saved as 001-X-2-held.png.
    const std::string page = fmt::format("{}-{}-{}", Screen_Name(), View()->Step(), moment);
    if (Album_Pages.insert(page).second)
        Shot(Album / fmt::format("{:03}-{}.png", Album_Pages.size(), page));
}

} // namespace plimbury::drive
