/*
 * Draws pictures, whole or in part, through one path: ProgressBar narrows the region that Sprite
 * draws, and Label hands Sprite a picture made of lettering. A new picture also sets the node's
 * size, onto which drawRegion maps the unit square.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"
#include "engine/services.h"

namespace engine {

Sprite::Sprite(const std::string& picture)
{
    setAnchor({0.5f, 0.5f});
    if (!picture.empty())
        setPicture(picture);
}

void Sprite::setPicture(const std::string& name)
{
    setPicture(assets().picture(name));
}

void Sprite::setPicture(const PictureRef& picture)
{
    // Showing the same picture again must not undo a size set since.
    if (shown == picture)
        return;
    shown = picture;
    setSize(picture->size);
}

void Sprite::apply(const Placement& placement)
{
    Node::apply(placement);
    flipped = placement.flipped;
}

void Sprite::draw(Canvas& canvas, const Affine& toWorld) const
{
    drawRegion(canvas, toWorld, unitSquare);
}

void Sprite::drawRegion(Canvas& canvas, const Affine& toWorld, const Rect& region, float alpha) const
{
    if (!shown)
        return;
    // A flipped box starts at the right edge and has negative width: at width 80, the picture's
    // left side lands on 80 and its right side on 0.
    const Affine whole = Affine::onto(flipped ? Rect{size().x, 0, -size().x, size().y} : localBox());
    canvas.add({shown.get(), toWorld * whole * Affine::onto(region), region, colour(),
                alpha * static_cast<float>(opacity()) / 255});
}

ProgressBar::ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate)
    : Sprite(picture), midpoint(midpoint), changeRate(changeRate)
{
}

void ProgressBar::draw(Canvas& canvas, const Affine& toWorld) const
{
    // At 25 percent with midpoint {0, 0} and changeRate {1, 0}, covered is {0.75, 0} and the left
    // quarter is drawn.
    const Vec2 covered = changeRate * (1 - value / 100);
    drawRegion(canvas, toWorld, Rect::from(covered * midpoint, Vec2{1, 1} - covered));
}

Label::Label(const std::string& text, const std::string& font, float fontSize) : lettering{{}, font, fontSize}
{
    setText(text);
}

void Label::setText(const std::string& text)
{
    lettering.text = text;
    const Size size = assets().require(lettering.font) ? services().renderer->measure(lettering) : Size{};
    // A new Picture each time gets past the check for an unchanged one, so the size follows the
    // text.
    setPicture(std::make_shared<const Picture>(Picture{text, size, lettering, nullptr}));
}

} // namespace engine
