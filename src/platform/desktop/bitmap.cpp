/*
 * Turns picture files and lettering into premultiplied RGBA bitmaps, and writes bitmaps out as
 * PNG. Decoding and lettering each obtain an SDL surface and pass it to premultiplied, which owns
 * it from then on and copies its pixels out. A failed load or rendering travels as a null surface
 * and comes out as an empty bitmap.
 */
#include "platform/desktop/bitmap.h"

#include "engine/services.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace desktop {
namespace {

// Adding 127 rounds to the nearest value instead of down: 200 at alpha 130 is 26000 / 255 =
// 101.96, which becomes 102. Alpha 255 leaves the channel unchanged.
std::uint8_t timesAlpha(std::uint8_t channel, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// One pass over the rows, written so that the compiler can do many pixels at a time: pictures without
// alpha are taken as they come, and the rest are multiplied by their alpha.
Bitmap premultiplied(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGB24 &&
        surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const int width = surface->w, height = surface->h;
    const bool isOpaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    Bitmap bitmap{width, height, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond the width's own bytes.
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        Bitmap::Pixel* out = &bitmap.pixels[static_cast<std::size_t>(y) * width];
        if (isOpaque)
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = {in[0], in[1], in[2], 255};
        else
            for (int x = 0; x < width; ++x, in += 4)
                out[x] = {timesAlpha(in[0], in[3]), timesAlpha(in[1], in[3]), timesAlpha(in[2], in[3]), in[3]};
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::decode(const std::string& bytes)
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    return premultiplied(Surface(IMG_Load_RW(streamOf(bytes), SDL_TRUE)));
}

Bitmap Bitmap::letter(const engine::Lettering& lettering)
{
    [[maybe_unused]] static const int started = TTF_Init();
    const std::string bytes = engine::services().files->read(lettering.font).value_or("");
    const auto points = static_cast<int>(lettering.size * letteringDensity);
    // The font may read glyphs from its stream until it is closed, so bytes is declared first and
    // destroyed after it.
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFontRW(streamOf(bytes), SDL_TRUE, points));
    if (!font) {
        engine::assets().reportBad(lettering.font);
        return {};
    }
    return premultiplied(Surface(TTF_RenderUTF8_Blended(font.get(), lettering.text.c_str(), {255, 255, 255, 255})));
}

bool Bitmap::save(const std::string& path) const
{
    // SDL wants writable pixels and does not copy them, so the surface borrows this copy, which is
    // declared first to outlive it.
    std::vector<Pixel> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace desktop
