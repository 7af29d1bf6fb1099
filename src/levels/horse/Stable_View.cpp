/*
 * Gives the stable's views their common way of carrying things. Picks_One_Of finds the touched
 * thumb and notes its index, Is_Over tests the drop, and Fit closes the drag and marks thumb and
 * slot as done. That mark keeps both out of later picks, drops and hints.
 */
#include "levels/horse/Stable_View.h"

#include "levels/common/Scenery.h"
#include "levels/common/Slots.h"

namespace plimbury {
namespace {

// Works on its own copy of the setup and overrides these three settings, whatever the caller gave.
View_Setup With_Stable_Manners(View_Setup setup)
{
    setup.Return_Time = 0.2f;
    setup.Hides_Buttons = false;
    setup.Hides_Icon_Ad = false;
    return setup;
}

} // namespace

Stable_View::Stable_View(View_Setup setup) : Editing(With_Stable_Manners(setup)) {}

Stable_View::Sprites Stable_View::Add_Series(Node* parent, std::string_view prefix, std::span<const Vec2> places,
                                             Placement placement)
{
    Sprites series;
    for (int number = 1; const Vec2 at : places) {
        // Only the place changes from one sprite to the next; scale, anchor and the rest are
        // shared.
        placement.at = at;
        series.push_back(parent->addSprite(Numbered(prefix, number++), placement));
    }
    return series;
}

void Stable_View::Add_Mill(Vec2 position, float scale)
{
    Add_Windmill(this, "HRS_Wildmill.png", {position, scale}, "HRS_WindFan.png", {107, 234}, 2);
}

void Stable_View::Pop_In(const Sprites& thumbs, float scale, float wait)
{
    constexpr float Pop_Time = 0.24f;
    for (Sprite* thumb : thumbs) {
        thumb->run(after(wait, sound("Button_Scale.mp3"), backOut(scaleTo(Pop_Time, scale))));
        // Each thumb waits for those before it: with no initial wait the third starts at 0.48 s.
        wait += Pop_Time;
    }
}

void Stable_View::Dismiss(Node* node, Vec2 offset, float seconds)
{
    audio::play("Tool_Exit.mp3");
    node->run(sequence(backIn(moveBy(seconds, offset)), engine::hide()));
}

bool Stable_View::Picks_One_Of(const Sprites& thumbs)
{
    // Where thumbs overlap, the first in the list wins. When none fits, Picked_Item keeps its old
    // value.
    const auto picked = std::ranges::find_if(
        thumbs, [this](const Node* thumb) { return Is_Touched(thumb) && thumb->isVisible() && Is_Untouched(thumb); });
    if (picked == thumbs.end())
        return false;
    Picked_Item = static_cast<std::size_t>(picked - thumbs.begin());
    return true;
}

void Stable_View::Show_Way(const Sprites& thumbs, const Sprites& slots, Vec2 offset)
{
    // Needs a slot for each thumb, at the same index. When all thumbs are done, no hint is shown.
    for (std::size_t item = 0; item < thumbs.size(); ++item)
        if (Is_Untouched(thumbs[item]))
            return ET_Hand->OneWayMove(thumbs[item]->positionIn(*this), slots[item]->position() + offset, 180, 0, 0.4f);
}

void Stable_View::Blink(Sprite* slot)
{
    slot->show();
    slot->run(forever(tintTo(0.1f, {200, 200, 200}), tintTo(0.2f, {100, 100, 100})));
}

bool Stable_View::Is_Over(const Node* slot, float reach) const
{
    // Compares the middles of the boxes, so a slot anchored at its top is judged fairly. A filled
    // slot is refused.
    return Is_Untouched(slot) && Centres_Meet(Tool_Sprite->box(), slot->box(), {}, {reach, reach});
}

void Stable_View::Fit(Sprite* slot, Vec2 starsAt)
{
    Close_Drag();
    Tool_Sprite->hide();
    // Something must be in hand here, as the thumb it came from is marked through Held_Icon.
    Held_Icon->setTag(Tag_Done);
    slot->setTag(Tag_Done);
    Settle_Slot(slot, true);
    Tool_Done_Sound();
    Star_Burst(starsAt);
}

Action Stable_View::Squash(float scale)
{
    // For a scale of 0.5 the sides go down to 0.42 in turn, and the last step restores 0.5.
    const float squashed = scale - 0.08f;
    return sequence(repeat(2, Pulse(0.1f, {squashed, scale}, {scale, squashed})), scaleTo(0.1f, scale));
}

void Stable_View::Praise_Step(Vec2 burstAt)
{
    // The place is captured by value, because the call runs long after this method has returned.
    run(after(0.8f, call([this, burstAt] {
                  Tool_Done_Particle(burstAt);
                  Finish_Step(0.5f);
              })));
}

} // namespace plimbury
