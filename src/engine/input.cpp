/*
 * Queues touches and keys as the platform posts them and hands them to the scene's nodes once a
 * frame. A touch that begins is offered from the topmost node down, and those that claim it become
 * the finger's followers, who alone hear of its later moves and its end. The followers are
 * borrowed pointers, so a node must be forgotten before it is freed.
 */
#include "engine/input.h"

#include <utility>

namespace engine {
namespace {

std::vector<Node*> topmostFirst(Node& scene)
{
    std::vector<Node*> nodes;
    scene.collect(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

} // namespace

void Input::postTouch(TouchPhase phase, const Touch& touch)
{
    // Only the finger's latest event can absorb a move: began, moved, moved becomes began, moved,
    // but a move never slips past an end.
    const auto previous = std::find_if(events.rbegin(), events.rend(),
                                       [&](const Event& event) { return event.touch.finger == touch.finger; });
    if (phase == TouchPhase::Moved && previous != events.rend() && previous->phase == TouchPhase::Moved)
        previous->touch = touch;
    else
        events.push_back({phase, touch});
}

void Input::deliver(Node* scene)
{
    for (const auto& [phase, touch] : std::exchange(events, {})) {
        if (!scene || !enabled || phase == TouchPhase::Cancelled) {
            if (phase != TouchPhase::Moved)
                cancel(touch.finger);
        } else if (phase == TouchPhase::Began) {
            begin(*scene, touch);
        } else if (phase == TouchPhase::Moved) {
            // Loops over a copy, because a handler may call takeOver() or remove nodes and so
            // change the list.
            for (Node* node : std::vector(followers[touch.finger]))
                node->touchMoved(touch);
        } else {
            for (Node* node : std::exchange(followers[touch.finger], {}))
                node->touchEnded(touch);
        }
    }
    for (const int key : std::exchange(keys, {}))
        if (scene && enabled)
            for (Node* node : topmostFirst(*scene))
                node->keyReleased(key);
}

void Input::begin(Node& scene, const Touch& touch)
{
    cancel(touch.finger);
    for (Node* node : topmostFirst(scene)) {
        const bool isOffered = node->isEnabled() && !node->isClippedAt(touch.position);
        const Claim claim = isOffered ? node->touchBegan(touch) : Claim::Ignore;
        // Asked again because touchBegan() may have removed the node. remove() disables the root
        // of what it takes out, and isEnabled() looks up through the parents, so no retired node
        // becomes a follower.
        if (claim != Claim::Ignore && node->isEnabled())
            followers[touch.finger].push_back(node);
        if (claim == Claim::Keep) {
            for (Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
                if (ancestor->touchBeganOnChild(touch))
                    followers[touch.finger].push_back(ancestor);
            return;
        }
    }
}

void Input::takeOver(int finger, const Node& keeper)
{
    for (Node* node : std::exchange(followers[finger], {})) {
        if (node == &keeper)
            followers[finger].push_back(node);
        else
            node->touchCancelled(finger);
    }
}

void Input::cancel(int finger)
{
    for (Node* node : std::exchange(followers[finger], {}))
        node->touchCancelled(finger);
}

void Input::cancelAll()
{
    for (const auto& entry : followers)
        cancel(entry.first);
}

void Input::forget(const Node& node)
{
    for (auto& entry : followers)
        std::erase(entry.second, &node);
}

} // namespace engine
