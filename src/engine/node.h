// The scene graph. A node owns its children; every other pointer to a node only borrows it.
#pragma once

#include "engine/actions.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Sprite;

// Sums of frame times that fall this little short of a deadline have reached it.
inline constexpr double timeTolerance = 1e-6;

// How a new node starts out. Name only what differs: {.at = {906, 461}, .scale = 0.6f}.
struct Placement {
    Vec2 at = {};
    Scale scale = 1;
    int z = 0;
    std::optional<Vec2> anchor = std::nullopt;
    float rotation = 0;
    int opacity = 255;
    bool flipped = false; // sprites only
    bool hidden = false;
};

struct Touch {
    int finger = 0;
    Vec2 position; // in the design space
};

// A node's answer to a touch that begins.
enum class Claim {
    Ignore, // hear no more of it
    Share,  // follow it, and let the nodes beneath see it too
    Keep,   // follow it alone
};

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // ---- The tree. Children with z < 0 draw behind their parent; equal z draws in the order added.

    // Makes a child of type T from `arguments`.
    template <class T, class... Arguments> T* add(const Placement& placement = {}, Arguments&&... arguments)
    {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* borrowed = child.get();
        adopt(std::move(child), placement);
        return borrowed;
    }
    // Makes a child sprite; with no picture it is empty.
    Sprite* addSprite(const std::string& picture = {}, const Placement& placement = {});
    // Takes the node out of the tree and stops it. It is freed when the frame ends.
    void remove();
    Node* parent() const { return owner; }
    // Back to front.
    const std::vector<std::unique_ptr<Node>>& children() const { return kids; }
    Node* childWithTag(int wanted) const;
    // Appends this node and all beneath it to `nodes`, back to front.
    void collect(std::vector<Node*>& nodes);
    int z() const { return zOrder; }
    // Puts the node in front of its siblings of that z.
    void setZ(int z);

    // ---- Looks. Opacity and tint do not pass to children.

    Vec2 position() const { return at; }
    void setPosition(Vec2 position) { at = position; }
    Vec2 scale() const { return factors; }
    void setScale(Scale scale) { factors = scale; }
    float rotation() const { return degrees; }
    void setRotation(float rotation) { degrees = rotation; }
    // The point of the node that its position places, as a share of its size.
    Vec2 anchor() const { return anchorShare; }
    void setAnchor(Vec2 anchor) { anchorShare = anchor; }
    Size size() const { return extent; }
    // The middle of the node in its own space, where a centred child goes.
    Vec2 middle() const { return extent / 2; }
    int opacity() const { return alpha; }
    void setOpacity(int opacity) { alpha = std::clamp(opacity, 0, 255); }
    Colour colour() const { return tint; }
    void setColour(Colour colour) { tint = colour; }
    bool isVisible() const { return visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const { return visible && (!owner || owner->isShown()); }
    void setVisible(bool isVisible) { visible = isVisible; }
    void show() { visible = true; }
    void hide() { visible = false; }
    // The children of a clipping node are seen, and offered touches, only inside its box.
    void setClipping(bool isClipping) { clipping = isClipping; }
    // Whether an ancestor cuts the node off at a point of the design space.
    bool isClippedAt(Vec2 point) const;

    // ---- Labels for the game's own use.

    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }
    const std::string& name() const { return nameValue; }
    void setName(std::string name) { nameValue = std::move(name); }

    // ---- Spaces. Children are placed from the bottom-left corner of the node's size.

    virtual Affine toParent() const;
    Affine toWorld() const;
    // A point of the design space in this node's space. At scale 0 it is NaN, which nothing contains.
    Vec2 fromWorld(Vec2 point) const;
    // What the node covers, in its own space.
    virtual Rect localBox() const { return Rect::from({}, extent); }
    // What the node covers, in its parent's space, whether it is visible or not.
    Rect box() const { return toParent().bounds(localBox()); }
    // The node's position in another node's space.
    Vec2 positionIn(const Node& space) const;
    // The node's box in another node's space.
    Rect boxIn(const Node& space) const;

    // ---- Actions. They begin with the next frame, and run on hidden nodes too.

    void run(const Action& action);
    void stopActions();
    // Whether any action runs, from the call that starts it.
    bool isBusy() const;

    // ---- Calls of the node's own members. Each member has at most one call pending: scheduling it
    // again replaces that call.

    template <class T> void schedule(void (T::*member)(), float seconds)
    {
        setTimer(static_cast<Callback>(member), seconds, false);
    }
    template <class T> void scheduleEvery(void (T::*member)(), float seconds)
    {
        setTimer(static_cast<Callback>(member), seconds, true);
    }
    template <class T> void unschedule(void (T::*member)()) { cancelTimer(static_cast<Callback>(member)); }
    template <class T> bool isScheduled(void (T::*member)()) const { return hasTimer(static_cast<Callback>(member)); }
    // Whether update() is called each frame.
    void setUpdating(bool isUpdating) { updating = isUpdating; }

    // ---- Input. The topmost node is asked first.

    // A disabled node and its children are not offered new touches.
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    bool isEnabled() const { return enabled && (!owner || owner->isEnabled()); }
    virtual Claim touchBegan(const Touch&) { return Claim::Ignore; }
    // A descendant keeps a touch: return true to follow it as well.
    virtual bool touchBeganOnChild(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    // A followed touch was taken away, and will not end here.
    virtual void touchCancelled(int /*finger*/) {}
    virtual void keyReleased(int /*keyCode*/) {}

    // ---- For the director.

    // The node's scene has become the only one running: it was put on top, or uncovered.
    virtual void cameToFront() {}
    // Lets time pass for this node and all beneath it: first actions, then updates and scheduled calls.
    void advanceTree(float seconds, std::uint64_t frame);
    void drawTree(Canvas& canvas, const Affine& parentToWorld) const;

protected:
    virtual void update(float /*seconds*/) {}
    virtual void draw(Canvas&, const Affine& /*toWorld*/) const {}
    virtual void apply(const Placement& placement);
    void setSize(Size size) { extent = size; }

private:
    using Callback = void (Node::*)();

    struct Running {
        Performance performance;
        Action::Player player;
        std::uint64_t startFrame;
    };
    struct Timer {
        Callback callback; // null once spent or cancelled
        double remaining;
        std::optional<double> interval;
        std::uint64_t startFrame;
    };

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void setTimer(Callback callback, float seconds, bool repeating);
    void cancelTimer(Callback callback);
    bool hasTimer(Callback callback) const;
    void advanceActions(float seconds, std::uint64_t frame);
    void advanceTimers(float seconds, std::uint64_t frame);

    Node* owner = nullptr;
    std::vector<std::unique_ptr<Node>> kids;
    std::vector<std::unique_ptr<Running>> running;
    std::vector<Timer> timers;

    Vec2 at, factors{1, 1}, anchorShare;
    Size extent;
    float degrees = 0;
    int zOrder = 0, alpha = 255, tagValue = -1;
    Colour tint;
    bool visible = true, enabled = true, updating = false, clipping = false;
    std::string nameValue;
};

// A node as large as the design space, which sits at the origin and scales about its centre.
class Layer : public Node {
public:
    Layer();
    Affine toParent() const override;
};

// The root of a screen.
class Scene : public Node {};

using ScenePtr = std::unique_ptr<Scene>;

// A new scene whose only child is a new T.
template <class T> ScenePtr sceneOf()
{
    auto scene = std::make_unique<Scene>();
    scene->add<T>();
    return scene;
}

} // namespace engine
