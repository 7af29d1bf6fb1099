#include "platform/desktop/gl_renderer.h"

#include "platform/desktop/coverage.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace desktop {

using namespace engine;

namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
out vec4 colour;
void main() {
    uv = texel;
    colour = tint;
    gl_Position = vec4(position, 1.0);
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
    Vec2 position;
    float depth;
    Vec2 texel;
    Bitmap::Pixel tint;
};

// A picture that is ready to be uploaded.
struct Prepared {
    explicit Prepared(Bitmap source) : bitmap(std::move(source)), patches(findPatches(bitmap)) {}

    Bitmap bitmap;
    std::vector<Patch> patches;
};

// Pixels handed back since the allocator last returned its free pages to the system.
std::size_t releasedBytes = 0;

struct GlTexture : Texture {
    GLuint name = 0;
    Size pixels;
    std::vector<Patch> patches;
    bool hasMipmaps = false;

    explicit GlTexture(Prepared picture)
        : pixels(picture.bitmap.width, picture.bitmap.height), patches(std::move(picture.patches))
    {
        const Bitmap& bitmap = picture.bitmap;
        if (patches.empty())
            return;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override
    {
        glDeleteTextures(1, &name);
        releasedBytes += static_cast<std::size_t>(pixels.x * pixels.y) * sizeof(Bitmap::Pixel);
    }

    // Mipmaps are made only once the picture is drawn at less than half its pixels, which backgrounds never are.
    void prepareToCover(Size screenPixels)
    {
        if (hasMipmaps || (2 * screenPixels.x >= pixels.x && 2 * screenPixels.y >= pixels.y))
            return;
        hasMipmaps = true;
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
};

// The bytes of a PNG's pixels, as its header gives them; 0 for anything else.
std::size_t pixelBytesOf(const std::string& file)
{
    if (file.size() < 24 || file.compare(12, 4, "IHDR") != 0)
        return 0;
    const auto word = [&](std::size_t at) {
        std::size_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(file[i]);
        return value;
    };
    return word(16) * word(20) * sizeof(Bitmap::Pixel);
}

// The new pictures of a frame, decoded side by side, one on each core, and handed over as each is done.
// The largest go first, since they take longest. No more are held decoded at once than there are cores,
// nor more than a few large ones, so that a view's pictures are not all held twice.
class Decoding {
public:
    struct File {
        const Picture* picture;
        std::string bytes;
        std::size_t pixelBytes; // while decoding, twice this is held
    };

    explicit Decoding(std::vector<File> taken) : files(std::move(taken))
    {
        std::ranges::stable_sort(files, std::greater{}, &File::pixelBytes);
        for (std::size_t i = 0; i < std::min(cores(), files.size()); ++i)
            decoders.emplace_back([this] { decodeAll(); });
    }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    // Should an upload fail, the decoders are told to stop before they are joined.
    ~Decoding()
    {
        const std::scoped_lock lock(mutex);
        next = files.size();
        changed.notify_all();
    }

    std::size_t size() const { return files.size(); }

    // Waits for the next decoded picture.
    std::pair<const File*, Prepared> take()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !decoded.empty(); });
        auto first = std::move(decoded.front());
        decoded.pop_front();
        return first;
    }

    // Says that a picture that was taken is uploaded, so that its pixels are no longer held.
    void done(const File& file)
    {
        const std::scoped_lock lock(mutex);
        --held;
        heldBytes -= file.pixelBytes;
        changed.notify_all();
    }

private:
    static constexpr std::size_t heldBytesAtMost = 64 << 20;

    static std::size_t cores()
    {
        static const std::size_t count = std::max(4u, std::thread::hardware_concurrency());
        return count;
    }

    bool mayTakeNext() const
    {
        return held < cores() && (held == 0 || heldBytes + files[next].pixelBytes <= heldBytesAtMost);
    }

    void decodeAll()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return next == files.size() || mayTakeNext(); });
            if (next == files.size())
                return;
            File& file = files[next++];
            ++held;
            heldBytes += file.pixelBytes;
            lock.unlock();
            Prepared prepared(Bitmap::decode(file.bytes));
            std::string().swap(file.bytes);
            lock.lock();
            decoded.emplace_back(&file, std::move(prepared));
            changed.notify_all();
        }
    }

    std::vector<File> files;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0, held = 0, heldBytes = 0; // files taken up, and those not yet uploaded
    std::deque<std::pair<const File*, Prepared>> decoded;
    std::vector<std::jthread> decoders; // last, so that they are joined before the rest goes
};

// Gives a texture to every picture on the canvas that has none yet, uploading each as soon as it is
// decoded, while the others are still being decoded.
void uploadNewPictures(const Canvas& canvas)
{
    std::set<const Picture*> seen;
    std::vector<Decoding::File> files;
    for (const Quad& quad : canvas.quads()) {
        const Picture* picture = quad.picture;
        if (!picture || picture->texture || !seen.insert(picture).second)
            continue;
        if (picture->lettering) {
            picture->texture = std::make_unique<GlTexture>(Prepared(Bitmap::letter(*picture->lettering)));
        } else {
            std::string bytes = services().files->read(picture->name).value_or("");
            const std::size_t pixelBytes = pixelBytesOf(bytes);
            files.push_back({picture, std::move(bytes), pixelBytes});
        }
    }
    if (files.empty())
        return;
    Decoding decoding(std::move(files));
    for (std::size_t uploaded = 0; uploaded < decoding.size(); ++uploaded) {
        auto [file, prepared] = decoding.take();
        if (prepared.bitmap.pixels.empty())
            assets().reportBad(file->picture->name);
        file->picture->texture = std::make_unique<GlTexture>(std::move(prepared));
        decoding.done(*file);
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
        glGenBuffers(1, &buffer);
        for (const GLuint attribute : {0, 1, 2})
            glEnableVertexAttribArray(attribute);
        glEnable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline()
    {
        glDeleteBuffers(1, &buffer);
        glDeleteProgram(program);
    }

    // What hides all behind it goes first, from the front, so that nothing hidden is ever painted.
    // The rest is then blended over it, from the back. The frame's vertices go to the GL in one buffer.
    void draw(const Canvas& canvas, const SDL_Rect& frame)
    {
        glViewport(frame.x, frame.y, frame.w, frame.h);
        halfFrame = Size{frame.w, frame.h} / 2;
        const Affine toClip = Affine::onto({-1, -1, 2 / canvas.bounds().width, 2 / canvas.bounds().height});
        const std::vector<Quad>& quads = canvas.quads();
        const auto depthOf = [&](std::size_t i) {
            return 1 - static_cast<float>(i + 1) / static_cast<float>(quads.size());
        };

        vertices.clear();
        runs.clear();
        passStart = 0;
        for (std::size_t i = quads.size(); i-- > 0;)
            add(quads[i], toClip, depthOf(i), true);
        const std::size_t opaqueRuns = passStart = runs.size();
        for (std::size_t i = 0; i < quads.size(); ++i)
            add(quads[i], toClip, depthOf(i), false);

        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        const auto offsetOf = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetOf(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetOf(offsetof(Vertex, texel)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offsetOf(offsetof(Vertex, tint)));

        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        drawRuns(0, opaqueRuns);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        drawRuns(opaqueRuns, runs.size());
    }

private:
    // Vertices side by side that share a texture.
    struct Run {
        GLuint texture;
        GLint first;
        GLsizei count = 0;
    };

    // Adds the quad's opaque patches, or its others.
    void add(const Quad& quad, const Affine& toClip, float depth, bool opaqueOnes)
    {
        auto& texture = quad.picture ? static_cast<GlTexture&>(*quad.picture->texture) : plain;
        const Affine fromPicture = toClip * quad.placement * Affine::onto(quad.region).inverse().value_or(Affine{});
        const Size onScreen{(fromPicture.xAxis * halfFrame).length(), (fromPicture.yAxis * halfFrame).length()};
        const auto faded = [&](float level) { return static_cast<std::uint8_t>(std::lround(level * quad.alpha)); };
        const Bitmap::Pixel tint{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};

        for (const auto& [area, isOpaque] : texture.patches) {
            if ((isOpaque && tint.alpha == 255) != opaqueOnes || !area.meets(quad.region))
                continue;
            texture.prepareToCover(onScreen);
            if (runs.size() == passStart || runs.back().texture != texture.name)
                runs.push_back({texture.name, static_cast<GLint>(vertices.size())});
            const Vec2 low = quad.region.nearest(area.corner()), high = quad.region.nearest({area.right(), area.top()});
            for (const Vec2 at : {low, {high.x, low.y}, {low.x, high.y}, {low.x, high.y}, {high.x, low.y}, high})
                vertices.push_back({fromPicture(at), depth, {at.x, 1 - at.y}, tint});
            runs.back().count += 6;
        }
    }

    void drawRuns(std::size_t from, std::size_t to) const
    {
        for (std::size_t i = from; i < to; ++i) {
            glBindTexture(GL_TEXTURE_2D, runs[i].texture);
            glDrawArrays(GL_TRIANGLES, runs[i].first, runs[i].count);
        }
    }

    GLuint program;
    GLuint buffer = 0;
    GlTexture plain{Prepared({1, 1, {{255, 255, 255, 255}}})};
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::size_t passStart = 0; // the first run of the pass being added
    Size halfFrame;            // pixels in a unit of clip space
};

GlRenderer::GlRenderer(std::shared_ptr<GlWindow> window) : window(std::move(window))
{
    // Pictures and their textures come and go in blocks of megabytes. Giving each its own mapping, rather
    // than letting the allocator raise that bar as it frees them, hands a level's pictures back to the
    // system when the next level has replaced them. Fixing that bar also fixes how much free memory the
    // allocator keeps at the top of its heap, at 128 KB: too little for what a frame allocates and frees, so
    // each frame would fault its pages in afresh. Scene changes still give back all that is free.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::draw(const Canvas& canvas)
{
    if (!pipeline)
        pipeline = std::make_unique<Pipeline>();
    // A scene has gone with its pictures: give their pages back before the next scene's arrive.
    if (releasedBytes > 16 << 20) {
        malloc_trim(0);
        releasedBytes = 0;
    }
    uploadNewPictures(canvas);
    pipeline->draw(canvas, window->viewport());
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
