// Pictures and text as pixels in memory.
#pragma once

#include "engine/assets.h"
#include "platform/desktop/sdl.h"

#include <vector>

namespace desktop {

// RGBA with premultiplied alpha, top row first.
struct Bitmap {
    struct Pixel {
        std::uint8_t red, green, blue, alpha;
    };

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    // Empty when the bytes are not a picture. Safe on any thread.
    static Bitmap decode(const std::string& bytes);
    // White text, at twice its size in design units.
    static Bitmap letter(const engine::Lettering& lettering);
    static constexpr float letteringDensity = 2;

    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    // Returns whether the PNG was written.
    bool save(const std::string& path) const;
};

} // namespace desktop
