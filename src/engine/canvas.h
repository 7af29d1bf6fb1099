// A frame as a list of quads, back to front: all that a renderer ever sees.
#pragma once

#include "engine/assets.h"

#include <vector>

namespace engine {

struct Quad {
    const Picture* picture = nullptr; // null for a plain fill
    Affine placement;                 // takes the unit square into the design space
    Rect region = unitSquare;         // the share of the picture to show, y up
    Colour tint;
    float alpha = 1;
};

class Canvas {
public:
    explicit Canvas(Size designSize) : area(Rect::from({}, designSize)) {}

    // Adds the quad, unless nothing of it could be seen.
    void add(const Quad& quad)
    {
        if (quad.alpha > 0 && quad.placement.determinant() != 0 && quad.placement.bounds(unitSquare).meets(area))
            list.push_back(quad);
    }
    void fill(const Affine& placement, Colour colour, float alpha)
    {
        add({nullptr, placement, unitSquare, colour, alpha});
    }

    // Cuts the quads from number `first` on down to what lies inside the window. They must be upright.
    void crop(std::size_t first, const Rect& window)
    {
        for (; first < list.size(); ++first) {
            Quad& quad = list[first];
            const Rect inside = quad.placement.inverse()->bounds(window);
            const Vec2 low = unitSquare.nearest(inside.corner());
            const Rect kept = Rect::from(low, unitSquare.nearest(inside.corner() + inside.size()) - low);
            quad.placement = quad.placement * Affine::onto(kept);
            quad.region = Affine::onto(quad.region).bounds(kept);
        }
    }

    const Rect& bounds() const { return area; }
    const std::vector<Quad>& quads() const { return list; }

private:
    Rect area;
    std::vector<Quad> list;
};

} // namespace engine
