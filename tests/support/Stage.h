// For tests of the engine alone: a director with an empty scene, and files that live in memory.
#pragma once

#include "engine/canvas.h"
#include "engine/engine.h"
#include "support/Printing.h"

namespace engine {

struct MemoryFiles : Files {
    // Tests add their own files here before they create whatever reads them.
    std::map<std::string, std::string> contents = {
        {"pictures.json", R"({"box.png": {"size": [100, 50]}, "big.png": {"size": [200, 200]}})"},
        {"box.png", ""},
        {"big.png", ""},
    };

    bool exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> read(const std::string& name) const override
    {
        // An unknown name gives no value, and at() is not reached for it.
        return exists(name) ? std::optional(contents.at(name)) : std::nullopt;
    }
};

struct MemoryLog : Log {
    std::vector<std::string> lines, badAssets;

    void line(const std::string& text) override { lines.push_back(text); }
    void badAsset(const std::string& name) override { badAssets.push_back(name); }
};

struct Stage : testing::Test {
    struct QuadRecorder : Renderer {
        std::vector<Quad> quads;
        // Replaces the quads of the previous frame, so the recorder holds only the latest one.
        void draw(const Canvas& canvas) override { quads = canvas.quads(); }
    };

    Stage()
    {
        // The services must be in place before the director and its scene are made. The new scene
        // becomes the running one in changeScenes, without which scene() would have nothing to
        // return.
        services() = {.log = log, .files = files, .renderer = recorder};
        stage.emplace();
        stage->setDesignSize({1136, 640});
        stage->replaceScene(std::make_unique<Scene>());
        stage->changeScenes();
    }
    ~Stage() override
    {
        // The director goes first, so its scene is destroyed while the services still exist.
        stage.reset();
        services() = {};
    }

    Scene& scene() { return *stage->runningScene(); }
    void frames(int count)
    {
        while (count-- > 0)
            stage->advance(1.0f / 60);
    }
    // Rounds to whole frames, so 0.4 s is 24 frames and a tiny float error cannot drop one.
    void wait(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    void touch(TouchPhase phase, Vec2 at)
    {
        // A posted touch is handled by the frame that follows, so a tap takes two frames.
        stage->input().postTouch(phase, {0, at});
        frames(1);
    }
    void tap(Vec2 at)
    {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    // The boxes of what a frame draws, back to front.
    std::vector<Rect> drawnBoxes()
    {
        std::vector<Rect> boxes;
        for (const Quad& quad : drawn())
            boxes.push_back(quad.placement.bounds(unitSquare));
        return boxes;
    }
    // The reference is to the recorder's own list, which the next call overwrites. Copy it to
    // compare two frames.
    const std::vector<Quad>& drawn()
    {
        stage->draw();
        return recorder->quads;
    }

    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();
    std::shared_ptr<QuadRecorder> recorder = std::make_shared<QuadRecorder>();
    std::optional<Director> stage;
};

} // namespace engine
