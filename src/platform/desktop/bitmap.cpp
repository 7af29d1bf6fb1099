#include "platform/desktop/bitmap.h"

#include "engine/services.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace desktop {
namespace {

Bitmap premultiplied(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const auto* first = static_cast<const Bitmap::Pixel*>(surface->pixels);
    Bitmap bitmap{surface->w, surface->h, {first, first + surface->w * surface->h}};
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        if (pixel.alpha != 255)
            for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
                *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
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
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFontRW(streamOf(bytes), SDL_TRUE, points));
    if (!font) {
        engine::assets().reportBad(lettering.font);
        return {};
    }
    return premultiplied(Surface(TTF_RenderUTF8_Blended(font.get(), lettering.text.c_str(), {255, 255, 255, 255})));
}

bool Bitmap::save(const std::string& path) const
{
    std::vector<Pixel> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace desktop
