/*
 * Builds the barn, with much of it waiting hidden or beyond the screen's edge until its step
 * opens. The constructor calls the Add_ methods, which fill the sprite pointers and lists that the
 * steps and actions later use, and then starts the cow's idle clips and the level. Several lists
 * are tied to others by length or order, so a change to one table may need a change elsewhere. The
 * cow's first moods are also here, each scheduling what follows it.
 */
#include "levels/common/Scenery.h"
#include "levels/common/Tools.h"
#include "levels/cow/Cow_Cleanning_View.h"
#include "levels/cow/Cow_Coat.h"

namespace plimbury {
namespace {

constexpr Vec2 House_Place{906, 461};

constexpr struct {
    int Picture;
    Placement Place;
} Puddles[] = {
    {1, {.at = {128, 348}, .scale = Item_Scale}},
    {2, {.at = {786, 185}, .scale = Item_Scale}},
    {3, {.at = {472, 189}, .scale = Item_Scale - 0.25f}},
    {3, {.at = {144, 87}, .scale = Item_Scale - 0.25f}},
    {3, {.at = {408, 327}, .scale = Item_Scale - 0.37f, .rotation = 15}},
};

// The length of this list sets how many tufts must be dropped. Hay_In_Trolley needs a place for
// each, nine at present.
constexpr Placement Hay_On_Floor[] = {
    {{481, 372}, Item_Scale + 0.1f},
    {{286, 330}, Item_Scale},
    {{173, 273}, Item_Scale},
    {{318, 254}, 1},
    {{564, 288}, 1},
    {{286, 141}, 1.1f},
    {{439, 59}, 1.2f},
    {{820, 61}, 1},
    {{1019, 153}, 1},
};

constexpr Vec2 Hay_In_Trolley[] = {{70, 201},  {106, 232}, {136, 243}, {127, 204}, {85, 213},
                                   {139, 242}, {84, 233},  {131, 211}, {130, 256}};

// Those with a negative x wait on the left. The order matters: Release_Insects pairs each with the
// entry at the same place in Insect_Flights.
constexpr Vec2 Insects_In_Waiting[] = {{1715, 353}, {-605, 240}, {-488, 365}, {1668, 173},
                                       {1707, 92},  {-523, 161}, {-408, 259}, {1535, 431}};

// The cow's drops thin out as they fall.
Action Drip()
{
    // Fall and thinning draw their times separately, so a drop may stop falling before or after it
    // reaches scale 1. A fraction of 0.5 gives 1.25 s.
    const Tween fall = moveBy(1 + 0.5f * random::fraction(), {0, -50});
    const Tween thin = scaleTo(1 + 0.5f * random::fraction(), 1);
    // The steps of no duration reset the drop: it starts at scale 1.7, and once hidden it goes
    // back up the 50 it fell, so that a repeat starts from the same place.
    return sequence(show(), scaleTo(0, 1.7f), together(fall, thin), hide(), moveBy(0, {0, 50}));
}

} // namespace

Cow_Cleanning_View::Cow_Cleanning_View() : Editing({.Background = "CCV_BG.png", .IS_Print = true, .Doors = true})
{
    // The sprite pointers have no starting value in the class, so they must be set here before
    // Begin. Add_Cow must also come before Play_Random_Animation, which uses the skeleton.
    Add_Landscape();
    Add_Cow();
    Add_Mess();
    Add_Milk_Bucket();
    Add_Trolley();
    Add_Tool_Icons();
    Add_Insects();
    Add_Stall();

    Add_Bar_And_Tool({0.5, 0.2});
    Sponge_Bubbles = Add_Sponge_Bubbles(*this);
    Shower_Spray = Add_Shower_Spray(*this);
    Web_Dust = Add_Web_Dust(*this);
    Towel_Dust = Add_Towel_Dust(*this);
    Vacuum_Dust = Add_Vacuum_Dust(*this);
    Pouring_Sprite =
        addSprite("CCV_Milkpouring_Frame_1.png", {.at = {574, 328}, .scale = Item_Scale, .z = 2, .hidden = true});

    Play_Random_Animation();
    Begin(0.5f, 0.5f);
}

void Cow_Cleanning_View::Add_Landscape()
{
    Add_Clouds(this);
    Add_Sun(this, {.at = {451, 483}});
    BG_Front = addSprite("CCV_BG1.png", {.at = Screen_Centre});
    Flutter_Away(Add_Butterfly(this, 1));
    Flutter_Upwards(Add_Butterfly(this, 1));
    Flutter_Across(Add_Butterfly(this, 1));
    // Has no picture. It serves as a timer: a delay run on it makes isBusy true, which paces the
    // vacuum and the milking.
    Busy_Node = addSprite();
    House_Sprite = addSprite("CCV_House.png", {.at = House_Place, .scale = Item_Scale});
    Hay_Heap = addSprite("CCV_HayHeap.png", {.at = {1069, 276}, .scale = Item_Scale});
    Hay_Cart = addSprite("CCV_Haycart.png", {.at = {714, 270}, .scale = Item_Scale});
}

void Cow_Cleanning_View::Add_Cow()
{
    // Starts small and far back. Walk_To_Front later brings it to {607, 98} and enlarges it.
    Char_Skeleton = Add_Animal(this, "Cow", "Normal", {.at = {879, 263}, .scale = Item_Scale - 0.5f});
    Coat.Add_Drops(Char_Skeleton, Cow_Drops, Drip);
    Coat.Add_Foam(Char_Skeleton, Cow_Foam_Spots, {.Scale_Spread = 0.5f, .Most_Turn = 180});
}

void Cow_Cleanning_View::Add_Mess()
{
    // Shares House_Place and the scale with the house, so that the dirt fits over it. Move both
    // together.
    House_Dirt = addSprite("CCV_House_Dirt.png", {.at = House_Place, .scale = Item_Scale});
    for (const auto& [picture, place] : Puddles)
        Floor_Puddle.push_back(addSprite(Numbered("CCV_Floor_Water", picture), place));
    for (const Placement& place : Hay_On_Floor)
        Floor_Hay.push_back(addSprite("CCV_Hay_Floor.png", place));
}

void Cow_Cleanning_View::Add_Milk_Bucket()
{
    // Waits below the screen. The milking step raises it by 500, from -414 to 86.
    Milk_Bucket = addSprite("CCV_MilkBucket.png", {.at = {658, -414}, .scale = Item_Scale});
    Bucket_Milk = Milk_Bucket->addSprite("CCV_Bucket_Milk1.png", {.at = Milk_Bucket->middle(), .hidden = true});
    for (const Vec2 at : {Vec2{701, 142}, {669, 135}, {634, 135}})
        Milk_Squirt.push_back(addSprite("CCV_Cow_Milk.png", {.at = at, .hidden = true}));
}

void Cow_Cleanning_View::Add_Trolley()
{
    Trolley = addSprite("CCV_Trolly.png", {.at = {864, 297}, .scale = Item_Scale - 0.4f, .hidden = true});
    Trolley_Shadow = Trolley->addSprite("CCV_Trolly_Shadow.png", {.at = Trolley->middle(), .z = -1});
    // Children of the trolley, so they roll in, nudge and leave with it. Hay_Action shows them in
    // this order.
    for (const Vec2 at : Hay_In_Trolley)
        Trolley_Hay.push_back(Trolley->addSprite("CCV_Hay_Floor.png", {.at = at, .hidden = true}));
}

void Cow_Cleanning_View::Add_Tool_Icons()
{
    Vacuum_Icon = addSprite("PCV_Vaccum_Thumb.png", {.at = {1469, 70}, .scale = Item_Scale});
    Web_Icon = Add_Icon(Duster_Grip, {1446, 54});
    Sponge_Icon = Add_Icon(Sponge_Grip, {1510, 104});
    Shower_Icon = Add_Icon(Shower_Grip(), {1520, 51});
    Towel_Icon = Add_Icon(Towel_Grip, {1475, 123});
    // The feeding step slides the basket from -310 to 190. Its hay is a child and comes along, but
    // is picked on its own.
    Hay_Basket = addSprite("CCV_Basket.png", {.at = {-310, 94}, .scale = Item_Scale});
    Basket_Hay = Hay_Basket->addSprite("CCV_Basket_Hay1.png", {.at = {285, 390}});
}

void Cow_Cleanning_View::Add_Insects()
{
    // The flip also records the side: Release_Insects reads it to choose the direction of flight.
    for (const Vec2 at : Insects_In_Waiting)
        Insect_Sprite.push_back(addSprite("CCV_INSECTS1.png", {.at = at, .scale = Item_Scale, .flipped = at.x < 0}));
}

void Cow_Cleanning_View::Add_Stall()
{
    Stall_Sprite = addSprite("CCV_Stall.png", {.at = {-632, 273}, .scale = Item_Scale});
    Stall_Bucket = addSprite("CCV_Stall_MilkBucket.png", {.at = {471, 249}, .scale = 0});
    // The three bottles share one place and are shown one at a time. The milk has no picture until
    // the pouring animation gives it one, and the cap lies beside the bottle, in the bottle's own
    // space.
    for (auto& [bottle, milk, cap] : Bottles) {
        bottle = addSprite("CCV_Milk_Bottle.png", {.at = {646, 253}, .scale = Item_Scale, .hidden = true});
        milk = bottle->addSprite({}, {.at = bottle->middle(), .z = -1});
        cap = bottle->addSprite("CCV_Milk_Bottle_Cap.png", {.at = {-38, 18}});
    }
}

void Cow_Cleanning_View::Enter_Effect()
{
    audio::play("Cow_Sound_SFX.mp3");
}

void Cow_Cleanning_View::Play_Random_Animation()
{
    constexpr const char* clips[] = {"Happy", "Eyes_Moving", "Ear_Movement", "Angry"};
    // Schedules itself again with what play returns, so the clips go on until Walk_To_Front
    // unschedules it. The 4 must match the number of clips.
    schedule(&Cow_Cleanning_View::Play_Random_Animation, Char_Skeleton->play(clips[random::below(4)]));
}

void Cow_Cleanning_View::Play_Happy_Animation()
{
    // Happy is a passing mood: the sad loop is scheduled to follow it.
    schedule(&Cow_Cleanning_View::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

} // namespace plimbury
