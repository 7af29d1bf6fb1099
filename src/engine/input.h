// Touches and keys on their way from the platform to the nodes.
#pragma once

#include "engine/node.h"

#include <map>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

inline constexpr int backKey = 6;

class Input {
public:
    // Queues a touch for the next frame. Moves are merged to one for each finger and frame.
    void postTouch(TouchPhase phase, const Touch& touch);
    // Queues the release of a key for the next frame.
    void postKey(int keyCode) { keys.push_back(keyCode); }

    // Switches all input on or off.
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    bool isEnabled() const { return enabled; }
    // Leaves a finger to `keeper` alone; whoever else followed it is cancelled.
    void takeOver(int finger, const Node& keeper);

    // Hands the queue to a scene. With no scene, what was queued is lost.
    void deliver(Node* scene);
    void cancelAll();
    // The node is leaving the tree.
    void forget(const Node& node);

private:
    struct Event {
        TouchPhase phase;
        Touch touch;
    };

    void begin(Node& scene, const Touch& touch);
    void cancel(int finger);

    std::vector<Event> events;
    std::vector<int> keys;
    std::map<int, std::vector<Node*>> followers; // by finger
    bool enabled = true;
};

} // namespace engine
