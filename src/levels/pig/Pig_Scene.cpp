/*
 * Builds the whole sty once, in the constructor, and leaves the nodes in members that the step
 * code slides and hit-tests later. Tools and the fruit basket start far to the right, at x 1422 to
 * 1520, and come into play when a step moves them 500 to the left. The pig gets its drops and foam
 * at the same time, ready for the washing steps.
 */
#include "levels/common/Scenery.h"
#include "levels/common/Tools.h"
#include "levels/pig/Pig_Cleanup_View.h"
#include "levels/pig/Pig_Coat.h"

namespace plimbury {
namespace {

// Measured from the basket, whose children the fruits are. The order sets the picture number and,
// where fruits overlap, which one a touch picks.
constexpr Vec2 Fruit_In_Basket[] = {{120, 41}, {205, 19}, {61, 39}, {226, 16}, {141, -29}};

} // namespace

Pig_Cleanup_View::Pig_Cleanup_View() : Editing({.Background = "PCV_BG.png", .IS_Print = true, .Doors = true})
{
    Add_Landscape();
    Add_Pig_In_Mud();
    Add_Tool_Icons();
    Add_Fruit_Basket();
    // Hidden from the start, yet its place matters: the lifting hint ends above it.
    Pig_Target = addSprite("HCV_Egg_Creck.png", {.at = {277, 159}, .scale = Item_Scale, .hidden = true});

    Add_Bar_And_Tool({0.8, 0.8});
    Add_Emitters();
    Begin(0.5f, 0.5f);
}

void Pig_Cleanup_View::Add_Landscape()
{
    Busy_Node = addSprite();
    Add_Clouds(this);
    Add_Windmill(this, "PCV_Wildmill.png", {.at = {924, 478}, .scale = Item_Scale - 0.3f}, "PCV_Mill.png", {105, 259},
                 4);
    addSprite("PCV_BG_Hay.png", {.at = {577, 467}});
    BG_Front = addSprite("PCV_BG1.png", {.at = Screen_Centre});
    Grass_Patch = addSprite("PCV_Grass.png", {.at = {752, 196}, .scale = Item_Scale});
}

void Pig_Cleanup_View::Add_Pig_In_Mud()
{
    Mud_Pool = addSprite("PCV_Mud.png", {.at = {731, 196}, .scale = Item_Scale});
    Char_Skeleton = Add_Animal(this, "Pig", "Normal", {.at = Place_In_Mud, .scale = Item_Scale - 0.2f});
    Char_Skeleton->setSlotsAlpha(Pig_Dirt, 0);
    Coat.Add_Drops(Char_Skeleton, Pig_Drops);
    Coat.Add_Foam(Char_Skeleton, Pig_Foam_Spots, {.Scale_Spread = 0.3f, .Least_Turn = 1, .Most_Turn = 360});
    // With z 1 it stays in front of the pig, which stands between this strip and the pool.
    Mud_Front = addSprite("PCV_Mud_Front.png", {.at = {739, 170}, .scale = Item_Scale, .z = 1});
}

void Pig_Cleanup_View::Add_Tool_Icons()
{
    Vacuum_Icon = addSprite("PCV_Vaccum_Thumb.png", {.at = {1469, 70}, .scale = Item_Scale});
    Cutter_Icon = addSprite(Cutter_Grip.Picture, {.at = {1422, 70}, .scale = Item_Scale});
    Sponge_Icon = Add_Icon(Sponge_Grip, {1510, 104});
    Shower_Icon = Add_Icon(Shower_Grip(), {1520, 51});
    Towel_Icon = Add_Icon(Towel_Grip, {1475, 123});
}

void Pig_Cleanup_View::Add_Fruit_Basket()
{
    Fruit_Basket = addSprite("PCV_Fruit_Basket_Back.png", {.at = {1512, 134}, .scale = Item_Scale});
    for (int number = 1; const Vec2 at : Fruit_In_Basket)
        Fruit_Sprite.push_back(Fruit_Basket->addSprite(Numbered("PCV_Fruit_", number++), {.at = at}));
    Fruit_Basket->addSprite("PCV_Fruit_Basket_Front.png", {.at = {153, 52}});
}

void Pig_Cleanup_View::Add_Emitters()
{
    Grass_Cuttings = Add_Tool_Emitter("PCV_Grass_Cutting_Particle.plist", {75, 113}, 0);
    Sponge_Bubbles = Add_Sponge_Bubbles(*this);
    Shower_Spray = Add_Shower_Spray(*this);
    Towel_Dust = Add_Towel_Dust(*this);
    Vacuum_Dust = Add_Vacuum_Dust(*this);
    Eating_Particle = Add_Emitter(this, "PCV_Eating_Particls.plist", {.at = {560, 284}, .z = 2});
}

void Pig_Cleanup_View::Play_Happy_Animation()
{
    Play_One_Of("Zorq_Happy_SFX_", 3);
    // What play returns serves as the delay, so the sad loop takes over when the happy animation
    // has run.
    schedule(&Pig_Cleanup_View::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

} // namespace plimbury
