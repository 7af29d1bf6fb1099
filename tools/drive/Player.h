// Eyes and fingers for a simulation. Positions and boxes are in the running view's design units.
#pragma once

#include "drive/Simulation.h"
#include "shell/Editing.h"

#include <set>

namespace plimbury::drive {

// Where a node is, and what it covers, in the running view.
Vec2 Position_Of(const Node* node);
Rect Box_Of(const Node* node);

// Shown, and at full opacity.
inline bool Is_Solid(const Node* node)
{
    return node->isShown() && node->opacity() == 255;
}

class Player : public Simulation {
public:
    explicit Player(const Options& options) : Simulation(options), Wanted_Level(options.Level) {}

    // ---- Looking

    // Null outside the levels.
    const Editing* View() const { return dynamic_cast<const Editing*>(&Screen()); }
    // Null on the loading screen and the level list.
    const Setting_Panel* Hud() const;
    // The sprites, skeletons and particle systems whose file matches a shell pattern, back to front.
    // The tool in hand is not among them.
    std::vector<const Node*> All(const std::string& pattern) const;
    // The first of those that passes the test; null when there is none.
    const Node* Find(const std::string& pattern, const std::function<bool(const Node*)>& test = {}) const;
    // The first that is shown, untouched and within reach.
    const Node* Find_Untouched(const std::string& pattern) const;
    // The first that is shown and within reach.
    const Node* Find_Shown(const std::string& pattern) const;
    const Skeleton* Animal(const std::string& name) const { return dynamic_cast<const Skeleton*>(Find(name)); }
    // The view's Tool_Sprite.
    const Sprite* Tool() const;
    // How full the view's bar is.
    float Bar_Percent() const;
    // Where a finger can go: the window, less 10 units all round.
    static Rect Reach();

    // ---- Fingers. Each touch event is followed by one frame.

    void Frame();
    void Wait(float seconds);
    // Waits for at most `seconds`; returns whether the condition came true.
    bool Wait_Until(const std::function<bool()>& condition, float seconds = 30);
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(Vec2 point, int finger = 0);
    void Up() { Up(Finger); }
    // Lifts whatever fingers are down.
    void Lift_All();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Moves the first finger from where it is, in a straight line.
    void Slide_To(Vec2 point, float seconds = 0.3f);
    void Back();

    // ---- Gestures. Each does nothing with a null node, and gives up when nothing comes to hand.

    // Taps the middle of what can be reached of a node.
    void Tap(const Node* node);
    // Puts the finger down on a node; returns whether the view now holds something. If not, it is lifted again.
    bool Pick(const Node* item);
    // Picks an item, takes the finger to `target` and lets go.
    void Carry(const Node* item, Vec2 target);
    // Picks a tool and works it, `probe` from the finger, over whatever `aim` gives at each move,
    // until the view takes it out of hand. When `aim` gives nothing it rubs on the spot.
    void Rub(const Node* icon, Vec2 probe, const std::function<std::optional<Vec2>()>& aim);
    // The same, aiming at the first node that matches the pattern and passes the test.
    void Rub(const Node* icon, Vec2 probe, const std::string& pattern, const std::function<bool(const Node*)>& test);

    // ---- Plans, which keep every finger within Reach()

    // Plays until `done` holds; returns false when it has not after `seconds`. Fingers stay where they are.
    bool Follow(const std::function<void()>& plan, const std::function<bool()>& done, float seconds);
    // From now on, pictures of each step go into this folder: as it opens, and with its tool in hand.
    void Keep_Album(const std::filesystem::path& folder);

    // The level to choose on the level list; 0 for any.
    int Wanted_Level;

private:
    // Thrown through a plan to end it between two frames.
    struct Interruption {};

    void Post(TouchPhase phase, Vec2 point, int finger);
    void Add_To_Album(const char* moment);
    double Step_Age() const;

    Vec2 Finger;
    std::map<int, Vec2> Fingers_Down;
    std::function<bool()> Should_Stop;
    std::filesystem::path Album;
    std::set<std::string> Album_Pages;
    int Frames_Held = 0;
};

} // namespace plimbury::drive
