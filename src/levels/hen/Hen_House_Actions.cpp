/*
 * Does the work of the hen house: wiping webs and dust, binning trash, raking grass, feeding the
 * hens and catching eggs. The two wiping actions end their step when the bar is full, the others
 * when a counter reaches its total. Dropped items follow one pattern: a miss returns early, while
 * a hit closes the drag, tags the item and counts it. Eggs run on their own, laid by
 * Egg_Genrate_Action and then either cracked at the end of their fall or caught by update.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Slots.h"
#include "levels/common/Tools.h"
#include "levels/hen/Hen_Cleanup_View.h"

#include <fmt/core.h>

#include <numeric>
#include <random>

namespace plimbury {
namespace {

// Count_Rub and Is_Bar_Full must be given the same rule within a step, since one fills the bar
// that the other measures.
constexpr Rub_Rule Web_Wiping = Duster_Rub(68, 0.1f, 100);
constexpr Rub_Rule Brushing{51, 0.1f, "HCV_Clean_Brush_SFX.mp3", 1.54f};
constexpr Rect Bucket_Mouth{882, 78, 240, 50};

// For each heap of grass, the push with which the rake reaches it.
constexpr int Reached_At_Push[] = {1, 2, 4, 5, 3, 3};
// The last heap joins at push 5, so from then on the whole row moves together.
constexpr int Last_Push = 8;

constexpr struct {
    Vec2 Crumbs, Egg;
    std::optional<Vec2> Gulp = std::nullopt; // where her food dwindles, unseen, which holds the next pick back
} Hen_Spots[] = {
    {{395, 483}, {332, 305}},
    {{455, 490}, {511, 305}},
    {{725, 481}, {673, 305}, Vec2{716, 443}},
    {{778, 491}, {837, 305}, Vec2{777, 459}},
};

} // namespace

// ---- Cleaning

void Hen_Cleanup_View::WebClean_Action()
{
    // Rubbing counts for nothing while the bar is still climbing from the rub before.
    if (Is_Bar_Rising())
        return;

    if (Sprite* web =
            First_Of(Spider_Web, [this](Sprite* one) { return Probe_Meets(one->box()) && Is_Untouched(one); })) {
        Count_Rub(Web_Wiping, Web_Dust_Particle);
        // The wobble isn't started again while it runs, or steady rubbing would keep it at its
        // beginning.
        if (!web->isBusy())
            Jelly_effect(web, 0, 1);
        if (Fade_Dirt(web, 15)) {
            Praise_Clean(*this, web);
            Tap_Indication();
        }
    }
    // The bar decides the end, not the number of webs wiped away.
    if (Is_Bar_Full(Web_Wiping)) {
        Appriciation();
        Finish_Rub_Step(0.5f);
    }
}

void Hen_Cleanup_View::DustClean_Action()
{
    if (Is_Bar_Rising())
        return;

    if (Probe_Meets(Wall_Dust->box()) && Is_Untouched(Wall_Dust)) {
        Count_Rub(Brushing, Brush_Particle);
        if (Fade_Dirt(Wall_Dust, 5))
            Praise_Clean(*this, Wall_Dust, Vec2{573, 284});
    }
    if (Is_Bar_Full(Brushing)) {
        Appriciation();
        Finish_Rub_Step(0.5f);
    }
}

void Hen_Cleanup_View::TrashObject_Action()
{
    if (!Tool_Sprite->box().meets(Bucket_Mouth))
        return Miss(0.2f);

    Close_Drag();
    Effect_Id = audio::play("HCV_Dustbin_SFX.mp3");
    BridgeClass::Vibrate(35);
    Tool_Sprite->hide();
    Held_Icon->setTag(Tag_Done);
    Trash_Copy[Trash_Index]->show();
    // The jump has no sideways part, so the copy lands where it lies in the bucket.
    Trash_Copy[Trash_Index]->run(jumpBy(0.2f, {}, 50));
    Burst("HCV_Dustbin_Particle.plist", Above(Trash_Bucket));

    if (++Trash_Count < Trash_Objects().size())
        return Hint_After(0.2f);
    Appriciation();
    Finish_Step(0.5f);
}

// The rake leaves the hand and stands in the first heap.
void Hen_Cleanup_View::GrassMove_Action()
{
    if (!Probe_Meets(Floor_Grass.front()->box()))
        return;

    Close_Drag();
    audio::play("PCV_PigPut_SFX.mp3");
    BridgeClass::Vibrate(35);
    Rake_Icon->setTag(Tag_Done);
    Tool_Sprite->setPosition({338, 333});
    // An action that only waits, which keeps the rake busy for 0.2 s.
    Tool_Sprite->run(delay(0.2f));
}

void Hen_Cleanup_View::Push_Rake()
{
    const bool isLast = ++Rake_Push_Count == Last_Push;
    // The two turns cancel out, so the rake is upright again before it leans into another push.
    Tool_Sprite->run(sequence(rotateBy(0.2f, -20), rotateBy(0.2f, 20)));
    Rub_Sound("PCV_Rack_Move_SFX.mp3", 0.78f);

    // The last shove leaves the grass in sight on a wide screen, so it fades there.
    const Action shove = isLast ? sequence(moveBy(0.2f, {300, 0}), fadeTo(0.3f, 0)) : Action(moveBy(0.2f, {100, 0}));
    Dirty_Object.front()->run(shove);
    // Walks the table in step with the heaps, so there may be no more heaps than entries. At push
    // 3, the heaps with 1, 2, 3 and 3 move and those with 4 and 5 still wait.
    for (const int* reached = Reached_At_Push; Sprite * grass : Floor_Grass)
        if (*reached++ <= Rake_Push_Count)
            grass->run(shove);
    // On an ordinary push the rake keeps up with the grass, 100 to the right.
    if (!isLast)
        return Tool_Sprite->run(shove);

    Rake_Icon->setTag(Tag_Finished);
    Tool_Sprite->run(sequence(moveBy(0.2f, {400, 0}), engine::hide()));
    Shine_Burst({558, 133});
    Appriciation();
    Finish_Step(1);
}

// ---- Feeding

// Each hen wants a different food, and one is left over. A bubble's name is its food's number.
void Hen_Cleanup_View::Choose_Wishes()
{
    std::array<int, Food_Count> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    std::mt19937 twister(services().entropy->seed());

    // A partial shuffle: each hen draws only from the numbers not yet given out, so no two want
    // the same food. If hen 0 draws index 3 from 1 2 3 4 5, the row becomes 4 2 3 1 5; she wants
    // 4, and hen 1 draws from 2 3 1 5.
    for (int hen = 0; hen < Hen_Count; ++hen) {
        std::swap(numbers[hen], numbers[std::uniform_int_distribution(hen, Food_Count - 1)(twister)]);
        services().log->print(fmt::format("Number {}: {}", hen + 1, numbers[hen]));
        Think_Bubble[hen]->setPicture(Numbered("HCV_Think_Popup_", numbers[hen]));
        Think_Bubble[hen]->setName(std::to_string(numbers[hen]));
        Think_Bubble[hen]->run(backOut(scaleTo(0.5f, 1)));
    }
}

void Hen_Cleanup_View::HenFeed_Action()
{
    // The wishes differ, so at most one hen can match. Food dropped on a hen who wants something
    // else, or who has been fed, is a miss.
    for (int hen = 0; hen < Hen_Count; ++hen)
        if (Think_Bubble[hen]->name() == std::to_string(Food_Index) && Is_Untouched(Hen_Hit_Area[hen]) &&
            Tool_Sprite->box().meets(Hen_Hit_Area[hen]->box()))
            return Feed(hen);
    Miss(0.2f);
}

void Hen_Cleanup_View::Feed(int hen)
{
    Close_Drag();
    Hen_Hit_Area[hen]->setTag(Tag_Done);
    Tool_Sprite->hide();
    audio::play("HCV_Eating_SFX.mp3");
    Char_Skeleton[hen]->Act("Eating_2");
    Burst(Numbered("HCV_Eating", Food_Index, "_Particle.plist"), Hen_Spots[hen].Crumbs);
    // The sprite is already hidden; the 0.1 + 1 = 1.1 s serve only as waiting time.
    if (const auto gulp = Hen_Spots[hen].Gulp)
        Tool_Sprite->run(sequence(moveTo(0.1f, *gulp), scaleTo(1, 0)));
    Think_Bubble[hen]->run(
        sequence(scaleTo(0.2f, 0), call([this, hen] { Star_Burst(Hen_Hit_Area[hen]->position()); })));

    if (++Fed_Count < Hen_Count)
        return;
    Appriciation();
    Finish_Step(0.5f);
}

// ---- Eggs

void Hen_Cleanup_View::Egg_Genrate_Action()
{
    const int hen = random::below(Hen_Count);
    const Vec2 chute = Hen_Spots[hen].Egg;
    Sprite* egg = addSprite("HCV_Egg.png", {.at = chute, .scale = Item_Scale, .hidden = true});
    // Tags rise by one per egg from First_Egg_Tag, which lets update look through them in order.
    egg->setTag(++Egg_Tag);

    const float laying = Char_Skeleton[hen]->Act("Egg");
    audio::play("HCV)Egg_Shell_Remove.mp3");
    // The egg appears 0.1 s before the laying clip ends. It falls 200 from height 305 to 105, the
    // height at which the cracked egg is drawn.
    egg->run(after(laying - 0.1f, engine::show(), moveBy(1.5f, {0, -200}),
                   call([this, chute] { Creck_Egg_Genrate_Action(chute.x); }), removeSelf()));
}

void Hen_Cleanup_View::Creck_Egg_Genrate_Action(float x)
{
    audio::play("HCV_Egg_Creck.mp3");
    addSprite("HCV_Egg_Creck.png", {.at = {x, 105}, .scale = Item_Scale});
}

// Catches at most one egg in a frame, the newest first.
void Hen_Cleanup_View::update(float)
{
    if (Tool_Index != Eggs)
        return;
    const Rect mouth = Centre_Box(Egg_Bucket->box(), {-50, -20}, {80, 80});
    // Tags of eggs already gone find no node, and eggs not yet laid are still hidden; both are
    // passed over.
    for (int tag = Egg_Tag; tag >= First_Egg_Tag; --tag)
        if (Node* egg = childWithTag(tag); egg && egg->isVisible() && egg->box().meets(mouth))
            return Catch(egg);
}

void Hen_Cleanup_View::Catch(Node* egg)
{
    audio::play("HCV_Egg_Drop1.mp3");
    egg->remove();
    Star_Burst(Above(Egg_Bucket));
    // Eggs still in the air can be caught after the last place is filled, so the index needs this
    // check.
    if (Egg_Count < Bucket_Egg.size())
        Bucket_Egg[Egg_Count]->show();

    // Equality holds for one egg only. Later catches push the count past the total and return
    // here, so the step isn't finished twice.
    if (++Egg_Count != Bucket_Egg.size())
        return;
    unschedule(&Hen_Cleanup_View::Egg_Genrate_Action);
    Finish_Step(0.5f);
}

} // namespace plimbury
