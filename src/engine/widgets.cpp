/*
 * Turns touches into button reports and scrolling. A Button passes each phase to its handler, and
 * MenuItem filters these down to the lift. A ScrollView grips the strip when a finger comes down,
 * moves it once the drag is long enough, and measures its speed in update, which lets the strip
 * coast and spring back after the release. Positions along the strip run from 0 at the start to
 * -range at the end.
 */
#include "engine/widgets.h"

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {

Button::Button(const std::string& picture, Handler handler) : Sprite(picture), handler(std::move(handler)) {}

bool Button::isUnder(const Touch& touch) const
{
    return localBox().contains(fromWorld(touch.position));
}

void Button::report(TouchPhase phase, bool isPressed)
{
    pressed = isPressed;
    if (handler)
        handler(*this, phase);
}

Claim Button::touchBegan(const Touch& touch)
{
    if (!isShown() || !isUnder(touch))
        return Claim::Ignore;
    report(TouchPhase::Began, true);
    return Claim::Keep;
}

void Button::touchMoved(const Touch& touch)
{
    report(TouchPhase::Moved, isUnder(touch));
}

// A disabled button still takes touches, but its lift is reported as cancelled, so a MenuItem does
// not act.
void Button::touchEnded(const Touch& touch)
{
    report(isUnder(touch) && isEnabled() ? TouchPhase::Ended : TouchPhase::Cancelled, false);
}

void Button::touchCancelled(int)
{
    report(TouchPhase::Cancelled, false);
}

void Button::draw(Canvas& canvas, const Affine& toWorld) const
{
    const Scale zoom = pressed ? 1 + pressZoom : 1;
    // Scaling about the middle makes the picture grow evenly to all sides.
    Sprite::draw(canvas, toWorld * Affine::placing(middle(), 0, zoom, middle()));
}

MenuItem::MenuItem(const std::string& picture, std::function<void(Button&)> activate)
    : Button(picture, [activate = std::move(activate)](Button& sender, TouchPhase phase) {
          if (phase == TouchPhase::Ended)
              activate(sender);
      })
{
    setPressZoom(0);
}

namespace {

constexpr float dragThreshold = 14; // a finger may wobble this far and still tap
// Rates per second for exponential decay: friction 3 leaves about 5 percent of the speed after one
// second.
constexpr float friction = 3, edgeFriction = 22, springBack = 9;
constexpr float barInset = 14, barThickness = 7, barOpacity = 130;

} // namespace

class ScrollView::Bar : public Node {
public:
    explicit Bar(Size size) { setSize(size); }

private:
    void draw(Canvas& canvas, const Affine& toWorld) const override
    {
        canvas.fill(toWorld * Affine::onto(localBox()), white, static_cast<float>(opacity()) / 255);
    }
};

// A view 400 wide on a strip of 1000 gets a bar 160 long and a range of 600. The heading must be
// initialised before the range, since along() reads it.
ScrollView::ScrollView(Size viewSize, float contentLength, Axis axis)
    : heading(axis == Axis::Sideways ? Vec2{1, 0} : Vec2{0, 1}), strip(add<Node>()),
      bar(add<Bar>({.opacity = 0, .hidden = axis != Axis::Sideways},
                   Size{viewSize.x * viewSize.x / contentLength, barThickness})),
      range(contentLength - along(viewSize))
{
    setSize(viewSize);
    setUpdating(true);
}

void ScrollView::scrollTo(float share, float seconds, Pace pace)
{
    const Vec2 target = heading * (-range * share);
    strip->stopActions();
    velocity = 0;
    if (seconds == 0) {
        strip->setPosition(target);
        // Otherwise the next update would take the jump for movement and light up the bar.
        lastOffset = offset();
        return;
    }
    Tween glide = moveTo(seconds, target);
    if (pace == Pace::Slowing)
        glide.ease = [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); };
    strip->run(glide);
}

Claim ScrollView::touchBegan(const Touch& touch)
{
    return localBox().contains(fromWorld(touch.position)) && touchBeganOnChild(touch) ? Claim::Keep : Claim::Ignore;
}

// Only one finger can hold the strip; a second is refused until the grip is released. Taking hold
// also halts a glide or coasting.
bool ScrollView::touchBeganOnChild(const Touch& touch)
{
    if (grip)
        return false;
    grip = Grip{touch.finger, along(fromWorld(touch.position))};
    strip->stopActions();
    velocity = 0;
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    const float now = along(fromWorld(touch.position));
    // Until the threshold is passed, last stays where the finger came down, so small steps add up
    // and the strip then catches up with the finger.
    if (!grip || (!grip->isDragging && std::abs(now - grip->last) < dragThreshold))
        return;
    director().input().takeOver(touch.finger, *this);
    // Past an end the strip follows at 40 percent, so 10 units of drag move it 4.
    const float give = overshoot() == 0 ? 1 : 0.4f;
    strip->setPosition(strip->position() + heading * ((now - grip->last) * give));
    grip->last = now;
    grip->isDragging = true;
}

void ScrollView::touchCancelled(int)
{
    grip.reset();
}

float ScrollView::overshoot() const
{
    // With a range of 500, an offset of 30 gives 30, one of -520 gives -20, and anything between
    // the ends gives 0.
    return offset() - std::clamp(offset(), -range, 0.0f);
}

void ScrollView::update(float seconds)
{
    if (grip && seconds > 0) {
        // Blending smooths uneven frames, and a finger that rests before lifting lets the speed
        // fade, so the strip is not flung.
        velocity = std::lerp(velocity, (offset() - lastOffset) / seconds, 0.4f);
    } else if (!strip->isBusy()) {
        // This branch waits while a glide runs, which would otherwise fight it over the position.
        // The exponentials keep the motion alike at different frame rates.
        velocity *= std::exp(-(overshoot() == 0 ? friction : edgeFriction) * seconds);
        const float pull = overshoot() * (1 - std::exp(-springBack * seconds));
        strip->setPosition(strip->position() + heading * (velocity * seconds - pull));
    }

    const bool isMoving = std::abs(offset() - lastOffset) > 0.3f;
    // Once the strip rests, the bar fades from 130 in a little over 0.4 seconds.
    bar->setOpacity(static_cast<int>(isMoving ? barOpacity : static_cast<float>(bar->opacity()) - 300 * seconds));
    bar->setPosition({(size().x - bar->size().x) * std::clamp(-offset() / range, 0.0f, 1.0f), barInset});
    lastOffset = offset();
}

} // namespace engine
