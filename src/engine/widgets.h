// Things to press and to scroll.
#pragma once

#include "engine/input.h"
#include "engine/sprite.h"

namespace engine {

// While it is shown it keeps the touches that hit it, and tells its handler of each phase. A touch
// that is lifted beside it counts as cancelled.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button& sender, TouchPhase phase)>;

    explicit Button(const std::string& picture = {}, Handler handler = {});

    // How much larger the picture is drawn while it is pressed.
    void setPressZoom(float zoom) { pressZoom = zoom; }

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(int finger) override;

private:
    void draw(Canvas& canvas, const Affine& toWorld) const override;
    bool isUnder(const Touch& touch) const;
    void report(TouchPhase phase, bool isPressed);

    Handler handler;
    float pressZoom = 0.1f;
    bool pressed = false;
};

// A button that acts once, when the finger is lifted on it.
class MenuItem : public Button {
public:
    MenuItem(const std::string& picture, std::function<void(Button& sender)> activate);
};

// Holds menu items, so that they can be placed and disabled together.
using Menu = Node;

// A window on a longer strip that scrolls, with inertia and a bounce at each end. One that scrolls
// sideways has a scroll bar. A drag cancels the button under the finger.
class ScrollView : public Node {
public:
    enum class Axis { Sideways, Upright };
    enum class Pace { Slowing, Steady };

    ScrollView(Size viewSize, float contentLength, Axis axis = Axis::Sideways);

    // The strip, which the things to scroll are added to.
    Node& content() const { return *strip; }
    // Glides to a share of the way from the left or bottom end to the other.
    void scrollTo(float share, float seconds, Pace pace = Pace::Slowing);

    Claim touchBegan(const Touch& touch) override;
    bool touchBeganOnChild(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { touchCancelled(touch.finger); }
    void touchCancelled(int finger) override;

private:
    class Bar;
    struct Grip {
        int finger;
        float last;
        bool isDragging = false;
    };

    void update(float seconds) override;
    // How far the strip has been pulled past an end; positive past the left or bottom one.
    float overshoot() const;
    float along(Vec2 point) const { return point.x * heading.x + point.y * heading.y; }
    float offset() const { return along(strip->position()); }

    Vec2 heading; // the axis, one unit long
    Node* strip;
    Node* bar;
    float range;
    std::optional<Grip> grip;
    float lastOffset = 0, velocity = 0;
};

} // namespace engine
