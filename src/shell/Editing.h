// The base of every level view (see docs/views.md). It holds what all of them do in the same way: the
// HUD and hints, the touch gate, picking a tool up and sending it home, the bar, the step counter and
// the endings. A view builds its scene and fills in the hooks.
#pragma once

#include "bridge/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/Farm_Cast.h"
#include "shell/Hand_Indication.h"
#include "shell/Load_Lvl.h"
#include "shell/Router.h"
#include "shell/Screen.h"
#include "shell/Setting_Panel.h"

#include <ranges>

namespace plimbury {

struct View_Setup {
    const char* Background = "";
    int Direction = 1;         // the HUD's layout
    bool IS_Print = false;     // the HUD logs the start of the level
    bool Doors = false;        // the doors open over the view
    int Tool_Index = -1;       // the step counter's start
    float Return_Time = 0.5f;  // a tool's flight home
    float Rearm_Delay = 0.2f;  // from letting a tool go to the step's hint
    bool Hides_Buttons = true; // the HUD's buttons hide while a tool is held
    const char* Pick_Sound = "Common_Tap_Button.mp3";
    bool Hides_Icon_Ad = true; // at Level_End and Next_View
};

// How something is held.
struct Grip {
    std::string Picture = {};
    Vec2 Anchor = {0.5, 0};
    float Scale = Item_Scale;
    Vec2 Carry = {}; // from the finger to the tool, once it moves
    Vec2 Probe = {}; // from the finger to the tool's working end
};

// What each accepted move of a rub step does.
struct Rub_Rule {
    int Moves;                   // how many fill the bar
    float Fill_Time;             // seconds that the bar takes over each; no move counts meanwhile
    const char* Sound = nullptr; // restarted at most once in Sound_Time
    float Sound_Time = 0;
    double Full = 99.99;    // the percentage that ends the step
    bool Hides_Hand = true; // the hint hand leaves at the first move that counts
};

inline bool Is_Untouched(const Node* item)
{
    return item->tag() == Tag_Untouched;
}

// The first of the nodes that passes the test; null when none does.
template <class Nodes, class Test> auto First_Of(Nodes&& nodes, Test test)
{
    const auto found = std::ranges::find_if(nodes, test);
    return found == std::ranges::end(nodes) ? nullptr : *found;
}

class Editing : public Screen {
public:
    // ---- For whoever watches the game.

    int Step() const { return Tool_Index; }
    bool Is_Holding() const { return Is_Dragging; }
    // A step is finished and the next has not opened yet.
    bool Is_Step_Over() const { return isScheduled(&Editing::Tool_Entry_Exit); }
    // Whether a touch would pass the gate now.
    bool Takes_Touches() const;

    // ---- Steps and hints.

    // Opens the next step.
    void Tool_Entry_Exit();
    // Closes the gate, and opens the next step after a delay. A step finishes only once.
    void Finish_Step(float seconds);
    // Shows the step's hint, in place of any other.
    void Tool_Indication();
    void Hint_After(float seconds) { schedule(&Editing::Tool_Indication, seconds); }
    // Shows where to use what is in hand.
    void Tap_Indication();
    void Hide_Hint_Marks();
    // Where the hand must be for its fingertip to be on a node.
    Vec2 Above(const Node* node, float lift = 50) const { return node->positionIn(*this) + Vec2{0, lift}; }
    // Hides the hints and clicks.
    void Tap_Sound();

    // Entries and exits. Both show the node; the entry is heard.
    static void Slide_In(Node* node, Vec2 offset, float seconds, float wait = 0);
    static void Slide_Out(Node* node, Vec2 offset, float seconds, float wait = 0);
    // Swaps one tool for the next.
    void Commom_Tool_Done(Node* oldIcon, Node* nextIcon);

    // ---- Holding things.

    // Touched, visible, still and in the state given by its tag: untouched, unless told otherwise.
    bool Can_Pick(const Node* item, int state = Tag_Untouched) const;
    // The first of the items that can be picked; null when there is none.
    template <class Nodes> auto First_Picked(Nodes&& items) const
    {
        return First_Of(items, [this](const Node* item) { return Can_Pick(item); });
    }
    // Whether the touch picks a tool that is used until its bar is full. Its first pick brings the bar in.
    bool Picks_Rub_Tool(Node* icon);
    // Hides the icon and puts the tool in hand.
    void Click_Common_Action(Node* icon, const Grip& grip);
    // Starts a tool's motor: its emitter, and a sound that loops until the drag ends.
    void Switch_On(ParticleSystem* emitter, const std::string& sound);
    // Starts a drag of something that the view moves by itself.
    void Grab();
    // Ends the drag and leaves Tool_Sprite where it is.
    void Close_Drag();
    void Reset_Began() { Close_Drag(); }
    // Ends the drag and sends the tool home. A view that has more to stop or put back extends it.
    virtual void Tool_End();
    // Tool_End, and the hint again after a delay.
    void Miss(float hintDelay);

    // ---- Rubbing.

    // Slides the bar in, empty, or out.
    void Progress_Entry_Exit();
    // The last move's share is still being added; a rub handler does nothing meanwhile.
    bool Is_Bar_Rising() const { return Progress_Fill->isBusy(); }
    bool Is_Bar_Full(const Rub_Rule& rule) const { return Progress_Fill->percent() >= rule.Full; }
    // Counts an accepted move: keeps the sound and the emitter going and raises the bar.
    void Count_Rub(const Rub_Rule& rule, ParticleSystem* emitter = nullptr);
    // Restarts a sound, unless it was restarted less than `seconds` ago.
    void Rub_Sound(const std::string& file, float seconds);
    // The bar leaves, the tool goes home for good and the step finishes after a delay.
    void Finish_Rub_Step(float seconds);
    bool Probe_Meets(const Rect& box) const { return Hit_Probe->box().meets(box); }

    // ---- Rewards.

    // Starts a particle system over the scene, silently.
    ParticleSystem* Burst(const std::string& file, Vec2 position) { return Particle_Use(this, file, 0, position, 2); }
    void Star_Burst(Vec2 position) { Burst("Common_Tool_End_Particle.plist", position); }
    void Shine_Burst(Vec2 position) { Burst("HCV_Complete_Shine_Particls.plist", position); }
    // Praise, and the tool-done burst.
    void Tool_Done_Particle(Vec2 position);

    // ---- Building.

    // An icon that looks like its tool in hand.
    Sprite* Add_Icon(const Grip& grip, Vec2 position);
    // A stopped emitter that Tool_Sprite carries, at its natural size.
    ParticleSystem* Add_Tool_Emitter(const std::string& file, Vec2 position, int z = -1);

protected:
    // Builds the hints, the HUD, the doors and BG_Sprite.
    explicit Editing(const View_Setup& setup);
    // Builds the bar, Tool_Sprite and Hit_Probe, over what has been added so far.
    void Add_Bar_And_Tool(Vec2 toolAnchor = {0.5, 0}, float barRotation = 90);
    // Schedules Enter_Effect and, when it has a delay, the first step.
    void Begin(float entryDelay = 0.5f, std::optional<float> firstStepDelay = 1.0f);

    // ---- Hooks.

    virtual void Enter_Effect() {}
    // Sets up the step that Tool_Index has just reached.
    virtual void Open_Step() { Hint_After(0.51f); }
    virtual void Show_Step_Hint() {}
    virtual void Show_Tool_Hint() {}
    // The view's own reasons to ignore a touch.
    virtual bool Is_Gate_Shut() const { return false; }
    // A touch has passed the gate.
    virtual void On_Pick() {}
    // What is in hand has moved.
    virtual void On_Drag() {}
    // What is in hand is let go.
    virtual void On_Release() { Miss(Setup.Rearm_Delay); }
    virtual void View_Done() { Level_End(); }

    // The gate and the drag. Only a view that acts on touches with nothing in hand extends these.
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    // ---- Endings. None does anything once the player has chosen to leave.

    void End_After(float seconds) { schedule(&Editing::View_Done, seconds); }
    void Level_End();
    void Next_View(Scene_Maker createScene);
    void Push_Close_Up(Scene_Maker createScene);
    void Hand_Over(Scene_Maker createScene);
    void Return_To_Hub();

    // Flies Tool_Sprite to a node and hides it there, when that node shows again.
    void Fly_Home(Node* home, float seconds);

    const View_Setup Setup;
    Hand_Indication* ET_Hand;
    Setting_Panel* ET_STN;
    Load_Lvl* ET_Load = nullptr;

    Sprite* BG_Sprite; // also the rub sound's throttle
    Sprite *Tool_Sprite = nullptr, *Hit_Probe = nullptr, *Progress_Back = nullptr;
    ProgressBar* Progress_Fill = nullptr;

    int Tool_Index;
    bool Is_Dragging = false;
    Node* Held_Icon = nullptr; // where the tool that was picked last came from
    Grip Held;
    Vec2 Tool_Home_Pos;
    SoundId Effect_Id = 0; // the tool's sound, which ends with the drag

private:
    void Start_Drag(Node* icon, const Grip& grip);
};

} // namespace plimbury
