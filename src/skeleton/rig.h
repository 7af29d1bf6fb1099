// A skeleton file and its atlas, parsed (see docs/assets.md). Shared by all skeletons made from them.
#pragma once

#include "engine/geometry.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct Atlas {
    std::string page;
    Size size;                           // in pixels
    std::map<std::string, Rect> regions; // shares of the page, y up

    // Throws when the text is not an atlas.
    static Atlas parse(const std::string& text);
};

struct Rig {
    static constexpr int none = -1;  // no parent, or no attachment
    static constexpr int letGo = -2; // a key that leaves the slot to whatever else shows it

    struct Bone {
        std::string name;
        int parent; // comes before its children
        Vec2 pivot; // in the setup pose
    };
    struct Attachment {
        std::string name, region;
        Rect box; // in the setup pose
    };
    struct Slot {
        std::string name;
        int bone, setup;
        std::vector<Attachment> attachments;
    };

    enum class Channel { Move, Turn, Scale, Show, Alpha };
    struct Key {
        float time;
        Vec2 value;
        int attachment;
        float (*ease)(float); // shapes the way into this key
    };
    struct Timeline {
        Channel channel;
        int target;            // a bone or a slot, as the channel says
        std::vector<Key> keys; // never empty
    };
    struct Clip {
        float length;
        std::vector<Timeline> timelines;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots; // back to front
    std::map<std::string, Clip> clips;

    // Throws when the text is not a skeleton.
    static Rig parse(const std::string& text);
};

// How every bone and slot of a rig differs from the setup pose.
struct Pose {
    struct Bone {
        Vec2 move, scale{1, 1};
        float turn = 0;
    };
    struct Slot {
        int attachment;
        float alpha = 1;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // The setup pose.
    explicit Pose(const Rig& rig);
    void apply(const Rig::Clip& clip, float time);
    // Draws the bones `share` of the way back towards another pose.
    void leanTowards(const Pose& other, float share);
    // For each bone: from the setup pose to this one.
    std::vector<Affine> transforms(const Rig& rig) const;
};

} // namespace engine
