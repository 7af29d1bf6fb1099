// An animated character. Its children are placed from its origin, and its box is that of its pose.
#pragma once

#include "engine/assets.h"
#include "engine/node.h"
#include "skeleton/rig.h"

#include <deque>
#include <span>
#include <string_view>

namespace engine {

class Skeleton : public Node {
public:
    // From NAME.json and NAME.atlas, in its setup pose.
    explicit Skeleton(const std::string& name);

    // ---- Clips, on one track. Each returns the clip's length in seconds.

    // Plays a clip once, in place of whatever plays or waits. It then holds its last pose.
    float play(const std::string& clip);
    // Plays a clip over and over, in place of whatever plays or waits.
    float loop(const std::string& clip);
    // Plays a clip when those before it have ended, or at once when there are none.
    float queue(const std::string& clip, bool looping);
    // Empties the track; the pose stays as it is.
    void clearTrack();
    // Drops the pose that an earlier clip left behind.
    void setToSetupPose() { held.reset(); }
    void setTimeScale(float scale) { timeScale = scale; }
    // The clip on the track; empty when there is none.
    std::string clipName() const { return track.empty() ? std::string() : track.front().name; }

    // ---- Slots. An alpha set here survives every clip.

    void setSlotAlpha(std::string_view slot, float alpha);
    void setSlotsAlpha(std::span<const std::string_view> slots, float alpha);
    float slotAlpha(std::string_view slot) const;

    const std::string& file() const { return source; }
    Rect localBox() const override;

private:
    struct Entry {
        std::string name;
        const Rig::Clip* clip;
        bool looping;
    };

    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& toWorld) const override;
    Pose pose() const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    // Calls visit(attachment, bone transform, alpha) for each attachment that the pose shows.
    template <class Visit> void forEachPart(Visit visit) const;

    std::string source;
    std::shared_ptr<const Rig> rig;
    std::shared_ptr<const Atlas> atlas;
    PictureRef page;
    std::vector<float> slotAlphas;

    std::deque<Entry> track;
    std::optional<Pose> held; // the pose when the track was last emptied, which the next clip eases out of
    float time = 0, timeScale = 1;
    bool hasBeenSeen = false;
};

} // namespace engine
