// The frame loop and the stack of scenes.
#pragma once

#include "engine/assets.h"
#include "engine/input.h"

namespace engine {

// How one scene gives way to the next. While it lasts both run and input is off; its end switches input on.
struct Transition {
    enum class Look { Fade, TilesFromBottomLeft };

    float seconds;
    Look look = Look::Fade;
};

// There is one at a time, made by the platform and reached through director().
class Director {
public:
    Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // ---- Set-up.

    // The design space, which is stretched over the whole frame.
    void setDesignSize(Size size) { design = size; }
    Size designSize() const { return design; }
    // How often the platform should call advance().
    void setFrameInterval(float seconds) { interval = seconds; }
    float frameInterval() const { return interval; }

    // ---- Scenes. A change takes effect between frames.

    void replaceScene(ScenePtr scene, std::optional<Transition> transition = std::nullopt);
    // Covers the running scene, which stands still until it is uncovered.
    void pushScene(ScenePtr scene, std::optional<Transition> transition = std::nullopt);
    void popScene();
    // Ends the game.
    void end() { ended = true; }

    // The top of the stack; null before the first scene.
    Scene* runningScene() const { return stack.empty() ? nullptr : stack.back().get(); }
    // Counts the scene changes so far.
    int sceneChanges() const { return changesMade; }
    bool isInTransition() const { return passage.has_value(); }
    bool hasEnded() const { return ended; }

    // ---- The loop.

    void stopFrames() { paused = true; }
    void startFrames() { paused = false; }
    bool isStopped() const { return paused; }
    // One frame: input, then time, then scene changes. A long frame is clamped.
    void advance(float seconds);
    // Carries out the scene changes asked for so far; advance() ends with this.
    void changeScenes();
    // Hands the present state to the renderer.
    void draw() const;
    std::uint64_t frameNumber() const { return frame; }

    Input& input() { return touches; }
    Assets& assets() { return library; }
    // Keeps a removed node alive until the frame ends.
    void retire(std::unique_ptr<Node> node) { retired.push_back(std::move(node)); }

private:
    struct Change {
        ScenePtr scene; // null for a pop
        bool keepsRunningScene;
        std::optional<Transition> transition;
    };
    struct Passage {
        Transition transition;
        Scene* from;
        float elapsed = 0;
    };

    void carryOut(Change change);
    void settle();

    Assets library;
    Input touches;
    std::vector<ScenePtr> stack;
    ScenePtr leaving;
    std::vector<Change> changes;
    std::optional<Passage> passage;
    std::vector<std::unique_ptr<Node>> retired;
    Size design;
    float interval = 0;
    std::uint64_t frame = 0;
    int changesMade = 0;
    bool paused = false, ended = false;
};

Director& director();

} // namespace engine
