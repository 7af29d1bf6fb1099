/*
 * Does the work of the sheep level: vacuuming the floor, dropping coat leaves and wool into the
 * bucket, and the three washing rubs. Drags test the probe against leaves or coat, releases test
 * the held sprite against the bucket. Leaves_Vacuumed, Leaves_Dropped and Wool_Dropped are
 * compared with the sizes of their lists, and the last item finishes the step.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"
#include "levels/sheep/Sheep_Cleanup_View.h"
#include "levels/sheep/Sheep_Coat.h"

namespace plimbury {
namespace {

constexpr float Pen_Edge = 100; // a leaf that is blown this far left is gone
// Fits the bucket where its slide leaves it, at x -498 + 800 = 302; moving the bucket means moving
// this too.
constexpr Rect Bucket_Mouth{193, 96, 240, 50};

constexpr Rub_Rule Soaping = Sponge_Rub(std::size(Sheep_Foam_Spots), 0.02f);
constexpr Rub_Rule Rinsing = Shower_Rub(std::size(Sheep_Foam_Spots), 0.02f);
constexpr Rub_Rule Drying = Towel_Rub(std::size(Sheep_Drops), 0.05f);

// From 1.
std::size_t Number_In(const std::vector<Sprite*>& series, const Node* member)
{
    // A member that is not in the series gives its size plus 1, so callers must pass one that is.
    return static_cast<std::size_t>(std::ranges::find(series, member) - series.begin()) + 1;
}

} // namespace

// ---- The floor

void Sheep_Cleanup_View::Vaccume_Action()
{
    // Takes one leaf per call. Leaves still in motion or already counted are passed over, so that
    // none is counted twice.
    Sprite* leaf = First_Of(Floor_Leaf, [this](const Sprite* one) {
        return Probe_Meets(one->box()) && !one->isBusy() && Is_Untouched(one);
    });
    if (!leaf)
        return;

    SHCV_Hand->HideHand();
    Fade_Dirt(Floor_Dust, 5);
    const std::size_t number = Number_In(Floor_Leaf, leaf);
    if (number % 3 == 0)
        Burst("SHCV_Clean_Dust_Particle.plist", leaf->position());

    // Leaves 1 and 4 whirl off in one go; the others are blown along, some of them several times.
    if (number != 1 && number != 4)
        return Blow_Along(leaf);
    const Action whirlAway = together(moveBy(0.5f, {-150, -300}), rotateBy(0.5f, 180));
    leaf->run(sequence(whirlAway, engine::hide(), call([this, leaf] { Count_Leaf(leaf); })));
}

void Sheep_Cleanup_View::Blow_Along(Sprite* leaf)
{
    // A blow carries a leaf 150 to the left. From x 520 it lands at 370, 220 and then 70, so the
    // third blow counts it.
    const auto settle = [this, leaf] {
        if (leaf->position().x > Pen_Edge)
            return;
        Count_Leaf(leaf);
        leaf->run(sequence(moveBy(0.1f, {-300, 0}), engine::hide()));
    };
    leaf->run(sequence(together(moveBy(0.2f, {-150, 0}), rotateBy(0.2f, 90)), call(settle)));
}

void Sheep_Cleanup_View::Count_Leaf(Sprite* leaf)
{
    leaf->setTag(Tag_Done);
    if (++Leaves_Vacuumed < Floor_Leaf.size())
        return;
    Floor_Dust->setOpacity(0);
    Appriciation();
    Tool_End();
    Vacuum_Icon->setTag(Tag_Done);
    Finish_Step(1.1f);
}

// ---- The bucket

void Sheep_Cleanup_View::Body_Leaves_Action()
{
    if (!Tool_Sprite->box().meets(Bucket_Mouth))
        return Miss(0.51f);

    // A leaf shows up as itself: the third coat leaf reveals Bucket_Leaf[2]. The wool pictures are
    // all alike, so those go by drop order.
    Land_In_Bucket(Bucket_Leaf[Number_In(Leaf_Hit, Picked_Leaf) - 1]);
    Burst("HCV_Dustbin_Particle.plist", Above(Bucket_Back));
    if (++Leaves_Dropped < Leaf_Hit.size())
        return Hint_After(0.51f);
    Appriciation();
    schedule(&Sheep_Cleanup_View::Play_Happy_Animation, 0.5f);
    Finish_Step(1.1f);
}

void Sheep_Cleanup_View::Cotton_Put_Action()
{
    if (!Tool_Sprite->box().meets(Bucket_Mouth))
        return Miss(0.51f);

    Land_In_Bucket(Bucket_Wool[Wool_Dropped]);
    Char_Skeleton->loop("Happy");
    if (++Wool_Dropped < Cotton_Hit.size())
        return Hint_After(0.51f);
    Tool_Done_Sound();
    Star_Burst(Above(Bucket_Back));
    Appriciation();
    Finish_Step(1.1f);
}

// What was in hand is gone, and `landed` hops into sight in its stead.
void Sheep_Cleanup_View::Land_In_Bucket(Sprite* landed)
{
    // Tool_End would bring the slot back onto the coat, so a successful drop closes the drag this
    // way instead.
    Close_Drag();
    Effect_Id = audio::play("HCV_Dustbin_SFX.mp3");
    BridgeClass::Vibrate(35);
    Tool_Sprite->hide();
    Held_Icon->setTag(Tag_Done);
    landed->show();
    landed->run(jumpBy(0.2f, {0, 0}, 50));
}

// ---- The bath

void Sheep_Cleanup_View::SpongeRub_Action()
{
    if (!Coat.Soap(Hit_Probe->box(), Soaping, Bubbles_Emitter))
        return;
    // Done while foam covers the coat: the drops are ready for the towel, and the dirt is gone
    // before the foam is rinsed.
    Coat.Show_Drops();
    Char_Skeleton->setSlotsAlpha(Sheep_Dirt, 0);
    Finish_Washing_Step();
}

void Sheep_Cleanup_View::Shower_Action()
{
    if (Coat.Rinse(Hit_Probe->box(), Rinsing))
        Finish_Washing_Step();
}

void Sheep_Cleanup_View::Towel_Action()
{
    if (Coat.Dry(Hit_Probe->box(), Drying, Towel_Emitter))
        Finish_Washing_Step();
}

void Sheep_Cleanup_View::Finish_Washing_Step()
{
    Tool_Done_Sound();
    Star_Burst(Above(Char_Skeleton, 200));
    Appriciation();
    schedule(&Sheep_Cleanup_View::Play_Happy_Animation, 0.5f);
    Finish_Rub_Step(1.1f);
}

} // namespace plimbury
