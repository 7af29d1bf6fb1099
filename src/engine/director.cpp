/*
 * Runs the game frame by frame. advance() delivers input, lets time pass for the scenes, moves a
 * transition on and then carries out the queued scene changes; draw() turns the resulting state
 * into quads for the renderer. Requests for a scene only join the queue, and carryOut() later
 * alters the stack and either starts a transition or calls settle() at once. A transition also
 * ends in settle(), which frees the scene that left.
 */
#include "engine/director.h"

#include "engine/canvas.h"
#include "engine/random.h"
#include "engine/services.h"

#include <utility>

namespace engine {
namespace {

constexpr float longestFrame = 0.1f;

Director* current = nullptr;

// Dark tiles swell in a wave from the bottom left, and shrink away in the same order.
void drawTiles(Canvas& canvas, float progress)
{
    constexpr int columns = 16, rows = 9;
    const Size tile = canvas.bounds().size() * Vec2{1.0f / columns, 1.0f / rows};
    // The wave runs from 0 to 1.5 in each half. The last tile starts at (8 + 15) / 25 = 0.92 and
    // needs 0.5 more, so it is full at 1.42, before the scenes swap.
    const float wave = std::fmod(progress * 2, 1.0f) * 1.5f;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float passed =
                std::clamp((wave - static_cast<float>(row + column) / (rows + columns)) * 2, 0.0f, 1.0f);
            const Vec2 centre = tile * Vec2{column + 0.5, row + 0.5};
            canvas.fill(Affine::onto(Rect::around(centre, tile * (progress < 0.5f ? passed : 1 - passed))), black, 1);
        }
    }
}

} // namespace

Director& director()
{
    return *current;
}

Assets& assets()
{
    return director().assets();
}

Director::Director()
{
    current = this;
    random::seed(services().entropy->seed());
}

Director::~Director()
{
    current = nullptr;
}

void Director::replaceScene(ScenePtr scene, std::optional<Transition> transition)
{
    changes.push_back({std::move(scene), false, transition});
}

void Director::pushScene(ScenePtr scene, std::optional<Transition> transition)
{
    changes.push_back({std::move(scene), true, transition});
}

void Director::popScene()
{
    changes.push_back({nullptr, false, std::nullopt});
}

void Director::advance(float seconds)
{
    if (paused || ended)
        return;
    seconds = std::min(seconds, longestFrame);
    touches.deliver(passage ? nullptr : runningScene());
    // Counted after input: an action started by a touch handler carries the previous number and
    // moves in this frame, while one started inside advanceTree() waits for the next.
    ++frame;
    if (passage && passage->from)
        passage->from->advanceTree(seconds, frame);
    if (Scene* scene = runningScene())
        scene->advanceTree(seconds, frame);
    if (passage) {
        passage->elapsed += seconds;
        if (passage->elapsed + timeTolerance >= passage->transition.seconds)
            settle();
    }
    retired.clear();
    changeScenes();
}

void Director::changeScenes()
{
    // The queue is emptied first, so a change requested from cameToFront() waits for the next
    // call.
    for (Change& change : std::exchange(changes, {}))
        carryOut(std::move(change));
}

void Director::carryOut(Change change)
{
    // A new change cuts a running transition short, because `leaving` has room for one scene.
    if (passage)
        settle();
    touches.cancelAll();
    Scene* const from = runningScene();
    if (from && !change.keepsRunningScene) {
        // The transition still draws and advances the old scene through a bare pointer, so it must
        // live until settle().
        leaving = std::move(stack.back());
        stack.pop_back();
    }
    if (change.scene)
        stack.push_back(std::move(change.scene));
    ++changesMade;
    if (stack.empty())
        end();
    else if (change.transition)
        passage = Passage{*change.transition, from};
    else
        settle();
}

// The top scene is alone from here on.
void Director::settle()
{
    if (std::exchange(passage, std::nullopt))
        touches.setEnabled(true);
    leaving.reset();
    library.releaseUnused();
    // Listed beforehand, since cameToFront() may add or remove nodes; a removed one stays alive in
    // `retired`.
    std::vector<Node*> nodes;
    runningScene()->collect(nodes);
    for (Node* node : nodes)
        node->cameToFront();
}

void Director::draw() const
{
    Canvas canvas(design);
    const float progress =
        passage && passage->transition.seconds > 0 ? passage->elapsed / passage->transition.seconds : 1;
    if (const Scene* scene = progress < 0.5f ? passage->from : runningScene())
        scene->drawTree(canvas, {});
    // Black covers half at progress 0.25, everything at 0.5, where the scenes swap, and half again
    // at 0.75.
    if (progress < 1 && passage->transition.look == Transition::Look::Fade)
        canvas.fill(Affine::onto(canvas.bounds()), black, 1 - std::abs(2 * progress - 1));
    else if (progress < 1)
        drawTiles(canvas, progress);
    services().renderer->draw(canvas);
}

} // namespace engine
