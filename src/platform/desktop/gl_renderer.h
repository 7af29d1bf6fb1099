#pragma once

#include "engine/canvas.h"
#include "platform/desktop/bitmap.h"
#include "platform/desktop/gl_window.h"

namespace desktop {

// Draws with one shader and batched quads. It needs its window to be open only once it draws.
class GlRenderer : public engine::Renderer {
public:
    explicit GlRenderer(std::shared_ptr<GlWindow> window);
    ~GlRenderer() override;

    void draw(const engine::Canvas& canvas) override;
    engine::Size measure(const engine::Lettering& lettering) override;
    // The frame that was drawn last.
    Bitmap readPixels() const;

private:
    class Pipeline;

    std::shared_ptr<GlWindow> window;
    std::unique_ptr<Pipeline> pipeline;
};

} // namespace desktop
