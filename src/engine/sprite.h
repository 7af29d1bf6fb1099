// Nodes that show a picture.
#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

// A picture, anchored at its centre. Without one it has size 0.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture = {});

    // A new picture sets the size.
    void setPicture(const std::string& name);
    void setPicture(const PictureRef& picture);
    // The picture's file name; empty when there is none.
    std::string pictureName() const { return shown ? shown->name : std::string(); }
    // Mirrors the picture left to right. Children stay where they are.
    void setFlipped(bool isFlipped) { flipped = isFlipped; }
    bool isFlipped() const { return flipped; }

protected:
    void apply(const Placement& placement) override;
    void draw(Canvas& canvas, const Affine& toWorld) const override;
    // Draws a share of the picture, in its place.
    void drawRegion(Canvas& canvas, const Affine& toWorld, const Rect& region, float alpha = 1) const;

private:
    PictureRef shown;
    bool flipped = false;
};

// A picture that is uncovered as a percentage rises.
class ProgressBar : public Sprite {
public:
    // It grows from `midpoint`, a share of its size, along each axis whose `changeRate` is 1.
    ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate);

    float percent() const { return value; }
    // Kept within 0 to 100.
    void setPercent(float percent) { value = std::clamp(percent, 0.0f, 100.0f); }

private:
    void draw(Canvas& canvas, const Affine& toWorld) const override;

    Vec2 midpoint, changeRate;
    float value = 0;
};

// One line of white text.
class Label : public Sprite {
public:
    Label(const std::string& text, const std::string& font, float fontSize);

    const std::string& text() const { return lettering.text; }
    void setText(const std::string& text);

private:
    Lettering lettering;
};

} // namespace engine
