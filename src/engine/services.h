// Everything that the engine needs from the world outside it. Each class is also its own null back
// end: a platform overrides what it has and installs it in services().
#pragma once

#include "engine/geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Canvas;
struct Lettering;

class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

// Bits for each channel of the drawing surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil, samples;
};

class Display : public Service {
public:
    // Makes the window, unless there is one already.
    virtual void open(const std::string& /*title*/, const SurfaceAttributes&) {}
    // The size of the frame, in points.
    virtual Size frameSize() const { return {1136, 640}; }
    // Hands an address to the system's browser.
    virtual void openUrl(const std::string& /*address*/) {}
};

class Renderer : public Service {
public:
    virtual void draw(const Canvas&) {}
    // The size of a line of text, in design units.
    virtual Size measure(const Lettering&) { return {}; }
};

using SoundId = unsigned;

class AudioDevice : public Service {
public:
    virtual void preload(const std::string& /*file*/) {}
    virtual void play(SoundId, const std::string& /*file*/, bool /*loop*/) {}
    // An id that is not playing is ignored.
    virtual void stop(SoundId) {}
    virtual void stopEffects() {}
    // Also reaches the effects that are playing.
    virtual void setEffectsVolume(float) {}
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void setMusicVolume(float) {}
};

// The flat folder of assets.
class Files : public Service {
public:
    virtual bool exists(const std::string& /*name*/) const { return false; }
    virtual std::optional<std::string> read(const std::string& /*name*/) const { return std::nullopt; }
};

// The user's switches. An absent key reads false. This base keeps them in memory only.
class Settings : public Service {
public:
    bool get(const std::string& key) const { return values.contains(key) && values.at(key); }
    void set(const std::string& key, bool value) { values[key] = value; }
    virtual void flush() {}

protected:
    std::map<std::string, bool> values;
};

using JavaValue = std::variant<std::monostate, bool, int, std::string>;

// A call of a static Java method.
struct JavaCall {
    std::string classPath, method, signature;
    std::vector<JavaValue> arguments;
};

class Java : public Service {
public:
    // The method's answer, or nothing when there is no such class or method.
    virtual std::optional<JavaValue> call(const JavaCall&) { return std::nullopt; }
};

class Log : public Service {
public:
    virtual void line(const std::string& /*text*/) {}
    virtual void debug(const std::string& tag, const std::string& text) { line(tag + ": " + text); }
    // A line for standard output, flushed at once.
    virtual void print(const std::string& text);
    // An asset is missing or broken, or lacks a clip or slot. The game goes on without it.
    virtual void badAsset(const std::string& name) { line("missing or broken asset: " + name); }
};

class Entropy : public Service {
public:
    // A seed for a random generator. This base asks the operating system.
    virtual std::uint32_t seed();
};

struct Services {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<Files> files = std::make_shared<Files>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Java> java = std::make_shared<Java>();
    std::shared_ptr<Entropy> entropy = std::make_shared<Entropy>();
    std::shared_ptr<Display> display = std::make_shared<Display>();
    std::shared_ptr<Renderer> renderer = std::make_shared<Renderer>();
    std::shared_ptr<AudioDevice> audio = std::make_shared<AudioDevice>();
};

// The process's back ends. They outlive the director.
Services& services();

} // namespace engine
