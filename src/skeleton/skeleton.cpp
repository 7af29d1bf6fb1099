/*
 * Plays clips of a shared rig on a queue and draws the resulting pose. Each update moves the time
 * on and changes to the next clip when one ends; pose then computes the current state afresh from
 * the front clip, the time and the held pose. Both the box and the drawing go through forEachPart,
 * so they agree on which attachments are shown. A skeleton that failed to load carries an empty
 * rig and draws nothing.
 */
#include "skeleton/skeleton.h"

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr float blendSeconds = 0.16f;

// Checks that the atlas has a region for each attachment, since draw looks them up with at, which
// throws on a missing name.
bool fits(const Rig& rig, const Atlas& atlas)
{
    return std::ranges::all_of(rig.slots, [&](const Rig::Slot& slot) {
        return std::ranges::all_of(slot.attachments,
                                   [&](const auto& part) { return atlas.regions.contains(part.region); });
    });
}

} // namespace

Skeleton::Skeleton(const std::string& name)
    : source(name), rig(assets().parsed(name + ".json", Rig::parse)),
      atlas(assets().parsed(name + ".atlas", Atlas::parse))
{
    if (rig && atlas && !fits(*rig, *atlas)) {
        assets().reportBad(name + ".atlas");
        atlas = nullptr;
    }
    if (rig && atlas)
        page = assets().picture(atlas->page, atlas->size);
    else
        rig = std::make_shared<Rig>();
    slotAlphas.assign(rig->slots.size(), 1);
    setUpdating(true);
}

float Skeleton::play(const std::string& clip)
{
    clearTrack();
    return queue(clip, false);
}

float Skeleton::loop(const std::string& clip)
{
    clearTrack();
    return queue(clip, true);
}

// An unknown clip adds nothing and returns 0. The entry points into the rig's map, which the
// shared pointer keeps alive.
float Skeleton::queue(const std::string& clip, bool looping)
{
    const auto found = rig->clips.find(clip);
    if (found == rig->clips.end()) {
        if (page)
            assets().reportBad(source + ".json: clip " + clip);
        return 0;
    }
    track.push_back({clip, &found->second, looping});
    return found->second.length;
}

void Skeleton::clearTrack()
{
    // The pose must be taken before the track and time are reset. Before the first update there is
    // nothing on view to ease out of, so the first clip starts without a blend.
    if (hasBeenSeen)
        held = pose();
    track.clear();
    time = 0;
}

std::optional<std::size_t> Skeleton::findSlot(std::string_view name) const
{
    const auto found = std::ranges::find(rig->slots, name, &Rig::Slot::name);
    if (found != rig->slots.end())
        return found - rig->slots.begin();
    if (page)
        assets().reportBad(source + ".json: slot " + std::string(name));
    return std::nullopt;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha)
{
    if (const auto index = findSlot(slot))
        slotAlphas[*index] = alpha;
}

void Skeleton::setSlotsAlpha(std::span<const std::string_view> slots, float alpha)
{
    for (const std::string_view slot : slots)
        setSlotAlpha(slot, alpha);
}

float Skeleton::slotAlpha(std::string_view slot) const
{
    const auto index = findSlot(slot);
    return index ? slotAlphas[*index] : 0;
}

void Skeleton::update(float seconds)
{
    hasBeenSeen = true;
    if (track.empty())
        return;
    const float length = track.front().clip->length;
    time += seconds * timeScale;
    // This comes before the change of clip below, which may set a new held pose.
    if (time >= blendSeconds)
        held.reset();
    if (time < length)
        return;
    const float beyond = std::fmod(time, length);
    // A waiting clip also ends a looping one, at the end of its current round. The time beyond
    // carries over: at 1.25 s in a clip of 1 s, the next starts at 0.25 s.
    if (track.size() > 1) {
        held = pose();
        track.pop_front();
        time = beyond;
    } else {
        // A finished clip stays on the track at its full length, so a clip queued later takes over
        // at the next update.
        time = track.front().looping ? beyond : length;
    }
}

Pose Skeleton::pose() const
{
    if (track.empty())
        return held.value_or(Pose(*rig));
    Pose result(*rig);
    result.apply(*track.front().clip, time);
    // The held pose fades out evenly: its share is 0.75 at 0.04 s and 0.5 at 0.08 s.
    if (held && time < blendSeconds)
        result.leanTowards(*held, 1 - time / blendSeconds);
    return result;
}

template <class Visit> void Skeleton::forEachPart(Visit visit) const
{
    const Pose now = pose();
    const std::vector<Affine> bones = now.transforms(*rig);
    for (std::size_t i = 0; i < rig->slots.size(); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        // Both negative marks, none and letGo, mean that nothing is shown. A curve that overshoots
        // can lift the clip's alpha above 1, so it is capped before the slot's own alpha is
        // applied.
        if (const auto [attachment, alpha] = now.slots[i]; attachment >= 0)
            visit(slot.attachments[attachment], bones[slot.bone], std::min(alpha, 1.0f) * slotAlphas[i]);
    }
}

Rect Skeleton::localBox() const
{
    std::optional<Rect> whole;
    forEachPart([&](const Rig::Attachment& part, const Affine& bone, float) {
        const Rect box = bone.bounds(part.box);
        // The first box is joined with itself, so the origin does not stretch the result. Parts
        // with zero alpha count as well.
        whole = box.joined(whole.value_or(box));
    });
    return whole.value_or(Rect{});
}

void Skeleton::draw(Canvas& canvas, const Affine& toWorld) const
{
    forEachPart([&](const Rig::Attachment& part, const Affine& bone, float alpha) {
        // Read from the right: the attachment's box, then the bone's change from the setup pose,
        // then the node's place in the world.
        canvas.add({page.get(), toWorld * bone * Affine::onto(part.box), atlas->regions.at(part.region), colour(),
                    alpha * static_cast<float>(opacity()) / 255});
    });
}

} // namespace engine
