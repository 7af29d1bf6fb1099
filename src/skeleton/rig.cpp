/*
 * Turns the JSON text of an atlas and of a skeleton into plain structs, and computes the pose that
 * a clip gives at a moment. Parsing resolves names to indices and refuses bad references and
 * unordered keys, so that posing can index and search without checks. A Pose starts as the setup
 * pose, takes on a clip through apply, may be drawn towards another pose, and at last yields one
 * transform for each bone. Parsing errors leave as exceptions.
 */
#include "skeleton/rig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// Each curve maps the share of time between two keys to a share of the way. At 0.5, "in" gives
// 0.25, "out" gives 0.75 and "back" about 1.09, an overshoot that returns to 1 at the end. "hold"
// stays at 0, so the value jumps only when the next key is reached.
const std::map<std::string, float (*)(float)> eases = {
    {"linear", [](float t) { return t; }},
    {"smooth", [](float t) { return 0.5f - 0.5f * std::cos(radians(180 * t)); }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f); }},
    {"hold", [](float) { return 0.0f; }},
};

const std::map<std::string, Rig::Channel> channels = {
    {"move", Rig::Channel::Move}, {"turn", Rig::Channel::Turn},   {"scale", Rig::Channel::Scale},
    {"show", Rig::Channel::Show}, {"alpha", Rig::Channel::Alpha},
};

Vec2 toVec2(const Json& numbers, std::size_t first = 0)
{
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Rect toRect(const Json& numbers)
{
    return Rect::from(toVec2(numbers), toVec2(numbers, 2));
}

// Finds an entry by name and returns its index; an unknown name throws. For a list still being
// built, only the entries already added can be found.
template <class Named> int indexOf(const std::vector<Named>& list, const Json& name)
{
    const auto found = std::ranges::find(list, name.get<std::string>(), &Named::name);
    if (found == list.end())
        throw std::invalid_argument("unknown name");
    return static_cast<int>(found - list.begin());
}

// Null and the empty name differ: null leaves the slot to others, while an empty name clears it.
int attachmentOf(const Rig::Slot& slot, const Json& name)
{
    if (name.is_null())
        return Rig::letGo;
    return name.get<std::string>().empty() ? Rig::none : indexOf(slot.attachments, name);
}

Rig::Slot parseSlot(const Rig& rig, const Json& source)
{
    Rig::Slot slot{source.at("name"), indexOf(rig.bones, source.at("bone")), Rig::none, {}};
    for (const auto& [name, attachment] : source.at("attachments").items())
        slot.attachments.push_back({name, attachment.at("region"), toRect(attachment.at("box"))});
    // The setup name is looked up among the slot's own attachments, so these must be filled in
    // first.
    slot.setup = attachmentOf(slot, source.at("setup"));
    return slot;
}

Rig::Timeline parseTimeline(const Rig& rig, const Json& source)
{
    const Rig::Channel channel = channels.at(source.at("channel"));
    const bool isShow = channel == Rig::Channel::Show;
    const Json& name = source.at("target");
    // Show and Alpha act on slots, the other channels on bones, so the same name may mean
    // different things.
    const int target = isShow || channel == Rig::Channel::Alpha ? indexOf(rig.slots, name) : indexOf(rig.bones, name);

    Rig::Timeline timeline{channel, target, {}};
    for (const Json& key : source.at("keys")) {
        const Json& value = key.at("value");
        // A Show key carries an attachment and a zero value; the other keys carry a value and no
        // attachment.
        timeline.keys.push_back({key.at("time"), isShow ? Vec2{} : toVec2(value),
                                 isShow ? attachmentOf(rig.slots[target], value) : Rig::none,
                                 eases.at(key.at("ease"))});
    }
    // sample and shownAt search by time and read the first key unasked, so they rely on both
    // conditions. Two keys may share a time; the later one then wins from that moment on.
    if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Rig::Key::time))
        throw std::invalid_argument("keys missing or out of order");
    return timeline;
}

// Interpolates between the keys on either side of the time, and holds the first or last value
// outside them. The curve is that of the key ahead: from 10 at 0 s to 20 at 1 s with "in", the
// value at 0.5 s is 12.5.
Vec2 sample(const std::vector<Rig::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin())
        return next->value;
    const Rig::Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    // upper_bound puts next strictly after the time and last at or before it, so the divisor is
    // never zero.
    return lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

// Attachments do not blend: the latest key passed decides, and before the first key the slot is
// let go.
int shownAt(const std::vector<Rig::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    return next == keys.begin() ? Rig::letGo : (next - 1)->attachment;
}

} // namespace

Atlas Atlas::parse(const std::string& text)
{
    const Json source = Json::parse(text);
    Atlas atlas{source.at("page"), toVec2(source.at("size")), {}};
    for (const auto& [name, numbers] : source.at("regions").items()) {
        const Rect pixels = toRect(numbers);
        // The file counts pixels down from the top of the page, while regions count up from the
        // bottom. On a page 200 high, a box at 50 with height 20 ends at 70, so its region starts
        // at 1 - 70 / 200 = 0.65 and is 0.1 high.
        atlas.regions[name] = {pixels.x / atlas.size.x, 1 - pixels.top() / atlas.size.y, pixels.width / atlas.size.x,
                               pixels.height / atlas.size.y};
    }
    return atlas;
}

Rig Rig::parse(const std::string& text)
{
    const Json source = Json::parse(text);
    Rig rig;
    for (const Json& bone : source.at("bones")) {
        // Only bones already read can be found, which forces each parent to stand before its
        // children; transforms depends on that order.
        const int parent = bone.at("parent").is_null() ? none : indexOf(rig.bones, bone.at("parent"));
        rig.bones.push_back({bone.at("name"), parent, toVec2(bone.at("pivot"))});
    }
    for (const Json& slot : source.at("slots"))
        rig.slots.push_back(parseSlot(rig, slot));
    for (const auto& [name, clipSource] : source.at("clips").items()) {
        Clip& clip = rig.clips[name];
        clip.length = clipSource.at("length");
        // Skeleton::update divides by the length to find the time left over, so it must be
        // positive.
        if (clip.length <= 0)
            throw std::invalid_argument("a clip without length");
        for (const Json& timeline : clipSource.at("timelines"))
            clip.timelines.push_back(parseTimeline(rig, timeline));
    }
    return rig;
}

Pose::Pose(const Rig& rig) : bones(rig.bones.size())
{
    for (const Rig::Slot& slot : rig.slots)
        slots.push_back({slot.setup});
}

// Adds moves and turns to the pose and multiplies scales and alphas into it. It must therefore
// start from a fresh setup pose for each moment; applying to the last frame's pose would pile the
// changes up.
void Pose::apply(const Rig::Clip& clip, float time)
{
    for (const auto& [channel, target, keys] : clip.timelines) {
        switch (channel) {
        case Rig::Channel::Move:
            bones[target].move += sample(keys, time);
            break;
        case Rig::Channel::Turn:
            bones[target].turn += sample(keys, time).x;
            break;
        case Rig::Channel::Scale:
            bones[target].scale = bones[target].scale * sample(keys, time);
            break;
        case Rig::Channel::Alpha:
            slots[target].alpha *= sample(keys, time).x;
            break;
        case Rig::Channel::Show:
            // A slot that is let go keeps the attachment it already had, at first that of the
            // setup pose.
            if (const int attachment = shownAt(keys, time); attachment != Rig::letGo)
                slots[target].attachment = attachment;
            break;
        }
    }
}

// A share of 0 changes nothing and 1 reaches the other pose. Both must come from the same rig.
// Slots are left alone, so attachments and alphas switch at once.
void Pose::leanTowards(const Pose& other, float share)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].move = lerp(bones[i].move, other.bones[i].move, share);
        bones[i].scale = lerp(bones[i].scale, other.bones[i].scale, share);
        // Turns the short way round: from 350 towards 10 degrees the difference becomes +20, not
        // -340, and half a share gives 360.
        bones[i].turn += std::remainder(other.bones[i].turn - bones[i].turn, 360.0f) * share;
    }
}

std::vector<Affine> Pose::transforms(const Rig& rig) const
{
    std::vector<Affine> result(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        const Affine own = Affine::placing(bone.pivot + bones[i].move, bones[i].turn, bones[i].scale, bone.pivot);
        // The parent's transform is already complete, because parents come first. Pivots are all
        // in setup coordinates, so no offset from parent to child is needed.
        result[i] = bone.parent == Rig::none ? own : result[bone.parent] * own;
    }
    return result;
}

} // namespace engine
