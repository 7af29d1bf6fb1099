/*
 * A paw holds up four dishes one after another, and the player scrubs each with a sponge before it
 * is rinsed without any touch. Even steps scrub and odd steps rinse, and every step works on the
 * dish it names. Scrubbing runs from On_Pick through On_Drag to Scrub, which finishes the step
 * when the bar is full; rinsing is scheduled by Open_Step and runs through Wash. The paw's
 * position and the sponge's tag carry over from step to step, so each step must leave them as the
 * next expects.
 */
#include "levels/cat_kitchen/ZoomWashing_View.h"

#include "levels/cat_kitchen/ZoomCupbord_View.h"
#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"

namespace plimbury {
namespace {

constexpr Vec2 Paw_Place{563, 14}, Paw_Rise{0, 700};

constexpr Vec2 Bowl_Foam[] = {{60, 255}, {125, 235}, {202, 207}, {255, 167}, {228, 104}, {135, 127}, {55, 175}};
constexpr Vec2 Cup_Foam[] = {{52, 151}, {124, 156}, {202, 116}, {196, 73}, {112, 83}, {112, 38}, {39, 75}};
constexpr Vec2 Plate_Foam[] = {{67, 283},  {84, 220},  {121, 153}, {202, 97}, {289, 47},
                               {311, 105}, {277, 165}, {217, 205}, {156, 268}};
constexpr Vec2 Spoon_Foam[] = {{25, 73}, {54, 145}, {97, 223}};

} // namespace

ZoomWashing_View::ZoomWashing_View() : Sink_Room(0.5f)
{
    // The paw starts 700 below its place, at y -686, and must exist before the dishes, which are
    // its children.
    Cat_Hand_Sprite = addSprite("ZWV_Cat_Hand.png", {Paw_Place - Paw_Rise, Item_Scale});
    Bowl = Add_Dish("ZWV_Bowl", {160, 529}, {173, 207}, {160, 37}, Bowl_Foam);
    Cup = Add_Dish("ZWV_Cup", {185, 567}, {182, 136}, {139, -12}, Cup_Foam);
    Plate = Add_Dish("ZWV_Plate", {170, 567}, {211, 167}, {187, 83}, Plate_Foam);
    Spoon = Add_Dish("ZWV_Spoon", {110, 555}, {31, 50}, {62, 25}, Spoon_Foam);
    Add_Tap();
    Add_Sponge();
    Begin();
}

ZoomWashing_View::Dish ZoomWashing_View::Add_Dish(const std::string& name, Vec2 inPaw, Vec2 dirt, Vec2 water,
                                                  std::span<const Vec2> foam)
{
    Dish dish;
    // Each dish stays hidden until its turn, and its dirt, foam and water move and hide with it.
    Sprite* china = dish.Dish_Sprite = Cat_Hand_Sprite->addSprite(name + ".png", {.at = inPaw, .hidden = true});
    dish.Dirt_Sprite = china->addSprite(name + "_Dirt.png", {.at = dirt});
    dish.Foam_Sprites = Add_Foam(china, foam);
    dish.Water_Sprite = china->addSprite(name + "_Water.png", {.at = water, .hidden = true});
    dish.Stream_Frames = name + "_Water_Frame_";
    dish.Stream_Sprite = china->addSprite(Numbered(dish.Stream_Frames, 1), {.at = water, .hidden = true});
    return dish;
}

// ---- From step to step

void ZoomWashing_View::Open_Step()
{
    switch (Tool_Index) {
    case Scrub_Bowl:
        Bowl.Dish_Sprite->show();
        Sponge_Sprite->run(backOut(moveBy(1, {-700, 0})));
        Raise_Paw(0);
        return Hint_After(0.51f);
    case Rinse_Bowl:
        return schedule(&ZoomWashing_View::BowlWash_Action, 0.51f);
    case Scrub_Cup:
        return Swap_Dishes(Bowl, Cup);
    case Rinse_Cup:
        return schedule(&ZoomWashing_View::CupWash_Action, 0.51f);
    case Scrub_Plate:
        return Swap_Dishes(Cup, Plate);
    case Rinse_Plate:
        return schedule(&ZoomWashing_View::PlateWash_Action, 0.51f);
    case Scrub_Spoon:
        return Swap_Dishes(Plate, Spoon);
    case Rinse_Spoon:
        return schedule(&ZoomWashing_View::SpoonWash_Action, 0.51f);
    case End:
        Cat_Hand_Sprite->run(moveBy(1, -Paw_Rise));
        return End_After(2.2f);
    }
}

void ZoomWashing_View::Raise_Paw(float wait)
{
    Cat_Hand_Sprite->run(after(wait, sound("Tool_Exit.mp3"), moveBy(1, Paw_Rise)));
}

void ZoomWashing_View::Swap_Dishes(const Dish& rinsed, const Dish& next)
{
    // The dishes change places while the paw is down. The references are used a second later, so
    // they must name the view's own members and not temporaries.
    Cat_Hand_Sprite->run(sequence(moveBy(1, -Paw_Rise), call([&rinsed, &next] {
                                      rinsed.Dish_Sprite->hide();
                                      next.Dish_Sprite->show();
                                  })));
    // The 1.1 s wait lets the 1 s descent end first; the paw is up again at 2.1 s, just before the
    // hint.
    Raise_Paw(1.1f);
    Hint_After(2.2f);
}

void ZoomWashing_View::Show_Step_Hint()
{
    if (Is_Scrub_Step())
        ZWV_Hand->OneWayMove(Above(Sponge_Sprite), {479, 231});
}

// The sponge's tag runs one ahead of the step once a dish is begun, and two once it is scrubbed.
void ZoomWashing_View::On_Pick()
{
    if (!Is_Scrub_Step() || !Is_Touched(Sponge_Sprite) || Sponge_Sprite->isBusy())
        return;
    // The bar is called in only at the first pick for a dish. In Scrub_Cup, step 2, the tag goes
    // from 2 to 3, so picking the sponge up again skips this; a finished dish leaves 4, ready for
    // step 4.
    if (Sponge_Sprite->tag() <= Tool_Index) {
        Sponge_Sprite->setTag(Tool_Index + 1);
        Progress_Entry_Exit();
    }
    Take_Sponge();
}

void ZoomWashing_View::On_Drag()
{
    switch (Tool_Index) {
    case Scrub_Bowl:
        return Bowl_Action();
    case Scrub_Cup:
        return Cup_Action();
    case Scrub_Plate:
        return Plate_Action();
    case Scrub_Spoon:
        return Spoon_Action();
    }
}

void ZoomWashing_View::Tool_End()
{
    audio::play("Tool_Exit.mp3");
    Editing::Tool_End();
}

void ZoomWashing_View::View_Done()
{
    Hand_Over(ZoomCupbord_View::createScene);
}

// ---- The work

void ZoomWashing_View::Scrub(const Dish& dish)
{
    if (Is_Bar_Rising())
        return;

    // One rub is needed for each spot of foam: 7 for the bowl, 9 for the plate, 3 for the spoon.
    Rub_Rule rule = Sponge_Rub(static_cast<int>(dish.Foam_Sprites.size()), 0.2f);
    rule.Hides_Hand = false;
    if (Sprite* foam = Soap(dish, rule)) {
        Fade_Dirt(dish.Dirt_Sprite, 15);
        foam->run(forever(Pulse(0.5f, 1.1f, 1)));
    }
    if (!Is_Bar_Full(rule))
        return;

    Progress_Entry_Exit();
    // The fading alone does not clear the dirt: seven rubs of 15 take only 105 of the bowl's 255,
    // so the rest is removed here.
    dish.Dirt_Sprite->setOpacity(0);
    Sponge_Sprite->setTag(Tool_Index + 2);
    Tool_End();
    Sparkle();
    Finish_Step(1.1f);
}

void ZoomWashing_View::Wash(const Dish& dish, float stepDelay)
{
    // Stopping the endless nudge can leave the paw off its place. Later moves are relative and
    // would keep that error, so the position is set again.
    const auto holdStill = [this] {
        Cat_Hand_Sprite->stopActions();
        Cat_Hand_Sprite->setPosition(Paw_Place);
    };
    // The nudging also keeps the paw busy, and with it the gate shut, until holdStill runs.
    Cat_Hand_Sprite->run(forever(Nudge(1, {-10, 0})));
    Rinse(dish, holdStill, stepDelay);
}

} // namespace plimbury
