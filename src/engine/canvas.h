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

    const Rect& bounds() const { return area; }
    const std::vector<Quad>& quads() const { return list; }

private:
    Rect area;
    std::vector<Quad> list;
};

} // namespace engine
