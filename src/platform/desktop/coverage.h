// Which parts of a picture have anything to draw, and which of those hide what lies behind them.
#pragma once

#include "platform/desktop/bitmap.h"

namespace desktop {

struct Patch {
    engine::Rect area; // a share of the picture, y up
    bool isOpaque;
};

// Patches that do not overlap and leave out only what is clear, with room for filtering around each.
std::vector<Patch> findPatches(const Bitmap& bitmap);

} // namespace desktop
