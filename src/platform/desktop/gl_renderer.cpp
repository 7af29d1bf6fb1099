#include "platform/desktop/gl_renderer.h"

#include <GLES3/gl3.h>

#include <future>

namespace desktop {

using namespace engine;

namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
out vec4 colour;
void main() {
    uv = texel;
    colour = tint;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 colour;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv, -0.4) * colour;
})";

struct Vertex {
    Vec2 position, texel;
    Bitmap::Pixel tint;
};

struct GlTexture : Texture {
    GLuint name = 0;

    explicit GlTexture(const Bitmap& bitmap)
    {
        if (bitmap.pixels.empty())
            return;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override { glDeleteTextures(1, &name); }
};

// Gives a texture to every picture on the canvas that has none yet, decoding the files side by side.
void uploadNewPictures(const Canvas& canvas)
{
    std::map<const Picture*, std::future<Bitmap>> decoding;
    for (const Quad& quad : canvas.quads()) {
        const Picture* picture = quad.picture;
        if (!picture || picture->texture || decoding.contains(picture))
            continue;
        if (picture->lettering)
            picture->texture = std::make_unique<GlTexture>(Bitmap::letter(*picture->lettering));
        else
            decoding[picture] =
                std::async(std::launch::async, Bitmap::decode, services().files->read(picture->name).value_or(""));
    }
    for (auto& [picture, decoded] : decoding) {
        const Bitmap bitmap = decoded.get();
        if (bitmap.pixels.empty())
            assets().reportBad(picture->name);
        picture->texture = std::make_unique<GlTexture>(bitmap);
    }
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

class GlRenderer::Pipeline {
public:
    Pipeline() : program(glCreateProgram())
    {
        attachShader(program, GL_VERTEX_SHADER, vertexShader);
        attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
            throw std::runtime_error("no OpenGL ES 3: the shader does not link");
        glUseProgram(program);
        for (const GLuint attribute : {0, 1, 2})
            glEnableVertexAttribArray(attribute);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline() { glDeleteProgram(program); }

    void add(const Quad& quad, const Affine& toClip)
    {
        const auto& texture = quad.picture ? static_cast<const GlTexture&>(*quad.picture->texture) : plain;
        if (texture.name == 0)
            return;
        if (texture.name != batchTexture)
            flush();
        batchTexture = texture.name;

        const auto faded = [&](float level) { return static_cast<std::uint8_t>(std::lround(level * quad.alpha)); };
        const Bitmap::Pixel tint{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
        const Affine placement = toClip * quad.placement;
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
            const Vec2 texel = Affine::onto(quad.region)(corner);
            batch.push_back({placement(corner), {texel.x, 1 - texel.y}, tint});
        }
    }

    void flush()
    {
        if (batch.empty())
            return;
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch.front().position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch.front().texel);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch.front().tint);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
        batch.clear();
    }

private:
    GLuint program;
    GlTexture plain{Bitmap{1, 1, {{255, 255, 255, 255}}}};
    std::vector<Vertex> batch;
    GLuint batchTexture = 0;
};

GlRenderer::GlRenderer(std::shared_ptr<GlWindow> window) : window(std::move(window)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::draw(const Canvas& canvas)
{
    if (!pipeline)
        pipeline = std::make_unique<Pipeline>();
    uploadNewPictures(canvas);

    const SDL_Rect frame = window->viewport();
    glViewport(frame.x, frame.y, frame.w, frame.h);
    glClear(GL_COLOR_BUFFER_BIT);
    const Affine toClip = Affine::onto({-1, -1, 2 / canvas.bounds().width, 2 / canvas.bounds().height});
    for (const Quad& quad : canvas.quads())
        pipeline->add(quad, toClip);
    pipeline->flush();
}

Size GlRenderer::measure(const Lettering& lettering)
{
    const Bitmap bitmap = Bitmap::letter(lettering);
    return Size{bitmap.width, bitmap.height} / Bitmap::letteringDensity;
}

Bitmap GlRenderer::readPixels() const
{
    const SDL_Rect frame = window->viewport();
    Bitmap bitmap{frame.w, frame.h, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(frame.w) * frame.h)};
    glReadPixels(frame.x, frame.y, frame.w, frame.h, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * frame.w; };
    for (int y = 0; y < frame.h / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(frame.h - 1 - y));
    return bitmap;
}

} // namespace desktop
