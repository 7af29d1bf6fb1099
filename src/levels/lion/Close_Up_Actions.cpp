/*
 * Does the work of each tool on the lion, from the shampoo to the cream, and the healing that
 * follows. The drag and release handlers call the actions, which test the tool against its target
 * and return early until something is hit or a rub is complete. Washing keeps its progress in
 * Coat; first aid keeps it in the tags of Splinter_Boxes, with Splinter_Carried and Squeezed_Cream
 * marking work in hand. A finished tool leaves through Finish_Tool_Step, while the healing calls
 * Finish_Step itself.
 */
#include "levels/common/Tools.h"
#include "levels/lion/Lion_Coat.h"
#include "levels/lion/ZoomLionCleanup_View.h"

#include <algorithm>
#include <utility>

namespace plimbury {
namespace {

constexpr Rect Lion_Head{458, 390, 184, 70};
constexpr Vec2 Over_Plate{165, 323};
constexpr int Shampoo_Drops = 5;

// The counts follow the tables in Lion_Coat.h, 25 foam spots for soaping and rinsing and 19 drops
// for drying, so a new spot changes the rule with it.
constexpr Rub_Rule Soaping = Sponge_Rub(std::size(Lion_Foam_Spots), 0.1f, 100);
constexpr Rub_Rule Rinsing = Shower_Rub(std::size(Lion_Foam_Spots), 0.1f, 100);
constexpr Rub_Rule Drying = Towel_Rub(std::size(Lion_Drops), 0.1f);

} // namespace

void ZoomLionCleanup_View::Finish_Tool_Step()
{
    // Tool_End returns early while Splinter_Carried is set, so Lay_Splinter clears the flag before
    // it comes here.
    Tool_End();
    schedule(&ZoomLionCleanup_View::Play_Happy_Animation, 0.5f);
    Finish_Step(1.1f);
}

// ---- The bath

void ZoomLionCleanup_View::Shampoo_Action()
{
    // On_Release leaves the shampoo entirely to this action, so both outcomes are settled here: a
    // miss through Miss, a hit through Close_Drag.
    if (!Tool_Sprite->box().meets(Lion_Head))
        return Miss(0.5f);

    Close_Drag();
    Shampoo_Icon->setTag(Tag_Done);
    BridgeClass::Vibrate(35);
    const auto finish = [this] {
        Tool_Done_Sound();
        Sparkle_Lion();
        Appriciation();
        Tool_Sprite->setPicture("ZLCV_Use_Shmpoo_1.png");
        Finish_Tool_Step();
    };
    // The pour fits inside the 1.5 s wait: the fifth drop starts at 0.96 s and ends its fall at
    // 1.2 s, and Shampoo_Body is full size at 1.3 s.
    Tool_Sprite->run(sequence(moveTo(0.1f, {484, 439}), call([this] { Pour_Shampoo(); }), delay(1.5f), call(finish)));
}

void ZoomLionCleanup_View::Pour_Shampoo()
{
    Tool_Sprite->setPicture("ZLCV_Use_Shmpoo_2.png");
    for (int i = 0; i < Shampoo_Drops; ++i)
        addSprite("ZLCV_Shampoo_Drop.png", {.at = {528, 523}, .scale = Item_Scale, .z = 2, .hidden = true})
            ->run(after(0.24f * static_cast<float>(i), sound("ZLCV_Shampoo_Drop_SFX.mp3"), engine::show(),
                        moveBy(0.24f, {20, -70}), removeSelf()));
    Shampoo_Body->run(scaleTo(1.3f, 1));
}

void ZoomLionCleanup_View::SpongeRub_Action()
{
    if (!Coat.Soap(Hit_Probe->box(), Soaping, Bubble_Emitter))
        return;
    Coat.Show_Drops();
    Shampoo_Body->hide();
    Char_Skeleton->setSlotsAlpha(Lion_Dirt, 0);
    Finish_Washing_Step();
}

void ZoomLionCleanup_View::Shower_Action()
{
    if (Coat.Rinse(Hit_Probe->box(), Rinsing))
        Finish_Washing_Step();
}

void ZoomLionCleanup_View::Towel_Action()
{
    if (Coat.Dry(Hit_Probe->box(), Drying))
        Finish_Washing_Step();
}

void ZoomLionCleanup_View::Finish_Washing_Step()
{
    Tool_Done_Sound();
    Sparkle_Lion();
    Appriciation();
    Progress_Entry_Exit();
    Held_Icon->setTag(Tag_Finished);
    Finish_Tool_Step();
}

// ---- First aid

std::optional<std::size_t> ZoomLionCleanup_View::Spot_Under_Probe(std::span<Sprite* const> spots, int tag) const
{
    // spots[i] is judged by the tag of Splinter_Boxes[i], so spots must have the same order as the
    // boxes and must not be longer.
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (Splinter_Boxes[i]->tag() == tag && Probe_Meets(Unscaled_Box(this, spots[i])))
            return i;
    return std::nullopt;
}

void ZoomLionCleanup_View::Wood_Pluck_Action()
{
    if (!Splinter_Carried)
        Pluck_Splinter();
    else if (Probe_Meets(Rect::around(Splinter_Plate->box().centre(), {20, 20})))
        Lay_Splinter();
}

void ZoomLionCleanup_View::Pluck_Splinter()
{
    const auto splinter = Spot_Under_Probe(Splinter_Boxes, Tag_Untouched);
    if (!splinter)
        return;

    ZLCV_Hand->HideRound1();
    Splinter_Carried = true;
    BridgeClass::Vibrate(35);
    audio::play("ZLCV_Pluck_Wood_SFX.mp3");
    ++Plucked_Count;
    Splinter_Boxes[*splinter]->setTag(Tag_Done);
    Tool_Sprite->setPicture("ZLCV_Plucker_2.png");
    Char_Skeleton->setSlotAlpha(Lion_Splinters[*splinter], 0);
    ZLCV_Hand->TapEffect(Over_Plate);
}

void ZoomLionCleanup_View::Lay_Splinter()
{
    ZLCV_Hand->HideHand();
    Splinter_Carried = false;
    BridgeClass::Vibrate(35);
    audio::play("ZLCV_Place_SFX.mp3");
    Tool_Sprite->setPicture(Plucker_Grip.Picture);
    // Plucking has already raised the count, so the first splinter laid shows index 0 and the
    // seventh index 6, in the order of plucking and not of place.
    Plate_Splinters[Plucked_Count - 1]->show();
    Tool_Done_Sound();
    Star_Burst(Splinter_Plate->position());

    if (Plucked_Count < Splinter_Boxes.size())
        return Tap_Indication();
    Appriciation();
    Plucker_Icon->setTag(Tag_Done);
    Finish_Tool_Step();
}

void ZoomLionCleanup_View::Tube_Action()
{
    const auto sore = Spot_Under_Probe(Cream_Sprites, Tag_Done);
    if (!sore || Squeezed_Cream)
        return;

    ZLCV_Hand->HideRound1();
    BridgeClass::Vibrate(35);
    audio::play("ZLCV_Cream_squeez_SFX.mp3");
    // Tagged as the squeeze starts, so that Spot_Under_Probe cannot find the same sore again.
    Splinter_Boxes[*sore]->setTag(Tag_Finished);
    Squeezed_Cream = Cream_Sprites[*sore];
    Tool_Sprite->run(sequence(scaleTo(0.1f, {Item_Scale - 0.1f, Item_Scale - 0.2f}),
                              call([this] { Squeezed_Cream->show(); }), scaleTo(0.1f, Item_Scale),
                              call([this] { Finish_Squeeze(); })));
}

// At the end of a squeeze, or sooner when the tube is let go.
void ZoomLionCleanup_View::Finish_Squeeze()
{
    // Drops the rest of the sequence after an early release; its last call would otherwise come
    // here again with Squeezed_Cream already null.
    Tool_Sprite->stopActions();
    Tool_Sprite->setScale(Item_Scale);
    // The dab is shown here too, because a release within the first 0.1 s comes before the
    // sequence has shown it.
    std::exchange(Squeezed_Cream, nullptr)->show();

    const auto isCreamed = [](const Sprite* box) { return box->tag() == Tag_Finished; };
    if (!std::ranges::all_of(Splinter_Boxes, isCreamed))
        return Tap_Indication();
    Tool_Done_Sound();
    Sparkle_Lion();
    Tube_Icon->setTag(Tag_Done);
    Finish_Tool_Step();
}

// The light dims and the clock ticks, and the lion comes out of it as good as new.
void ZoomLionCleanup_View::Wait_For_Healing()
{
    const auto startClock = [this] {
        const Action rock = sequence(rotateTo(0.5f, -10), rotateTo(0.5f, 10));
        Clock_Sprite->show();
        Clock_Sprite->Start_Hands(Effect_Id);
        Clock_Sprite->run(
            sequence(repeat(5, rock), sound("Tool_Exit.mp3"), backIn(moveBy(0.5f, {0, -500})), engine::hide()));
    };
    const auto wipeCream = [this] { std::ranges::for_each(Cream_Sprites, &Node::hide); };
    const auto finish = [this] {
        Appriciation();
        Sparkle_Lion();
        Finish_Step(0.51f);
    };
    Char_Skeleton->setSlotsAlpha(Lion_Sores, 0);
    // Healing takes 7.4 s: dark after 0.2 s, dabs wiped at 6.7 s, light back at 6.9 s. The clock
    // needs 5 s of rocking and 0.5 s to slide away, so it is gone before the light returns.
    Dim_Sprite->run(sequence(backOut(fadeTo(0.2f, 200)), call(startClock), delay(6.5f), call(wipeCream),
                             fadeTo(0.2f, 0), delay(0.5f), call(finish)));
}

} // namespace plimbury
