/*
 * Plays the flower garden as two tool steps on one timeline. The constructor fills parallel lists,
 * where one index means a flower, the bee perched on it, that bee's double from the hive and, for
 * the first six, a pirate. Each drag of the jug runs Jug_Action until the ninth flower is wet;
 * that ends the step and schedules the bees' flight and the raid, which calls for the spray bottle
 * itself. Spray_Action then counts the pirates off, and tags keep flowers and pirates from
 * counting twice.
 */
#include "levels/bee/Honey_View_1.h"

#include "levels/bee/Garden.h"
#include "levels/bee/Honey_View_2.h"
#include "levels/common/Scenery.h"

namespace plimbury {
namespace {

constexpr Vec2 Low_Perch{50, 200}, High_Perch{100, 270};

// The row number ties the scene together: Flower, Flower_Bee and Hive_Bee are filled in this
// order, and Flover_Action and Bees_Come read Bed[i] for the item of the same index.
constexpr struct {
    Vec2 At;
    float Scale;
    bool Flipped;
    float Lean;   // the way that it rocks first
    Vec2 Perch;   // its bee, in the flower's space
    Vec2 Landing; // where the bee's flight from the hive ends, and at what scale
    float Landing_Scale;
} Bed[] = {
    {{470, 144}, 0.4f, false, 3, Low_Perch, {448, 211}, 0.1f},
    {{555, 156}, 0.4f, true, -3, Low_Perch, {536, 224}, 0.1f},
    {{652, 144}, 0.4f, true, 3, Low_Perch, {628, 209}, 0.13f},
    {{714, 161}, 0.5f, false, -3, High_Perch, {712, 294}, 0.14f},
    {{630, 152}, 0.6f, false, 3, High_Perch, {630, 317}, 0.15f},
    {{525, 150}, 0.6f, false, -3, High_Perch, {522, 312}, 0.15f},
    {{403, 152}, 0.5f, true, 3, High_Perch, {400, 285}, 0.15f},
    {{588, 114}, 0.4f, true, 3, Low_Perch, {566, 183}, 0.13f},
    {{740, 134}, 0.4f, true, 3, Low_Perch, {715, 211}, 0.13f},
};

constexpr Vec2 Hive_Hooks[] = {{964, 452}, {1087, 532}}, Hive_Doors[] = {{933, 351}, {1057, 431}};
// May not exceed the rows of Bed: Add_Tree_And_Bees makes the pirates inside its loop over the
// flowers, while Pyrate_Come indexes Pyrate_Bee up to this number.
constexpr std::size_t Pyrates = 6;
constexpr Vec2 Tool_Slide{1000, 0};

const Grip Jug_Grip{.Picture = "HNYB_Watering.png", .Anchor = {0, 0.5}};
const Grip Spray_Grip{.Picture = "HNYB_SprayBottle_1.png", .Anchor = {0.5, 0.5}};

// A pirate flies in from its side, and then to and fro over the flowers.
void Raid(Sprite* pyrate, bool fromRight, float wait)
{
    const auto overLeft = [] { return Random_Point({300, 350}, {400, 525}); };
    // Both sides end over the left of the bed. From the right, a pirate bound for x 350 starts at
    // 350 + 800 = 1150; from the left, at 350 - 800 = -450.
    const Vec2 way{fromRight ? -800 : 800, 0};
    pyrate->setPosition(overLeft() - way);
    pyrate->setFlipped(fromRight);

    // The two turning points are drawn once, so a pirate keeps to the same line for the rest of
    // its raid.
    const Tween out = moveTo(5, Random_Point({750, 350}, {850, 525})), back = moveTo(5, overLeft());
    pyrate->run(after(wait, show(), moveBy(3, way), forever(flipX(false), out, flipX(true), back)));
}

Sprite* First_Untouched_In(const std::vector<Sprite*>& items, const Rect& reach)
{
    return First_Of(items, [&](const Sprite* item) { return item->box().meets(reach) && Is_Untouched(item); });
}

} // namespace

// ---- The scene

Honey_View_1::Honey_View_1()
    : Editing({.Background = "HNYB_BG.png",
               .Direction = 3,
               .IS_Print = true,
               .Doors = true,
               .Rearm_Delay = 0.51f,
               .Hides_Buttons = false,
               .Hides_Icon_Ad = false})
{
    Add_Garden_Sky(this);
    // The bed must come before the tree, whose bees and pirates are counted out by Flower.size();
    // from an empty list none would be made.
    Add_Flower_Bed();
    Add_Butterflies();
    Add_Tree_And_Bees();
    Add_Tools();
    Begin(0.1f, 1.0f);
}

void Honey_View_1::Add_Flower_Bed()
{
    addSprite("HNYB_Land.png", {.at = {601, 166}, .scale = Item_Scale});
    Pond = addSprite("HNYB_Water_2.png", {.at = {568, 144}, .scale = 0});
    for (const auto& plot : Bed) {
        Flower.push_back(
            addSprite("HNYB_Flower_0.png",
                      {.at = plot.At, .scale = plot.Scale, .anchor = Vec2{0.6, 0.1}, .flipped = plot.Flipped}));
        Skeleton* bee = Add_Bee(Flower.back(), plot.Perch, {plot.Flipped ? -0.3 : 0.3, 0.3});
        Flower_Bee.push_back(bee);
        // Each starts its dance a little later than the last.
        run(after(0.1f * static_cast<float>(Flower.size()), call([bee] { bee->loop("Happy"); })));
    }
}

void Honey_View_1::Add_Butterflies()
{
    const auto butterfly = [this] { return Add_Butterfly(this, 1, "HNYB_Butterfly_", 0.4f); };
    Flutter_Away(butterfly());
    Flutter_Upwards(butterfly());
    butterfly()->setPosition({976, 527});
}

void Honey_View_1::Add_Tree_And_Bees()
{
    addSprite("HNYB_Tree.png", {.at = {1050, 488}, .scale = Item_Scale});
    for (std::size_t i = 0; i < Hive.size(); ++i)
        Hive[i] = addSprite("NHYB_Beehieve.png", {.at = Hive_Hooks[i], .scale = Item_Scale, .anchor = Vec2{0.51, 1}});
    for (std::size_t i = 0; i < Flower.size(); ++i) {
        Hive_Bee.push_back(Add_Bee(this, Hive_Doors[i % 2], 0.15f));
        if (i < Pyrates)
            Pyrate_Bee.push_back(
                addSprite("HNYB_PyrateBee.png", {.at = Far_Away, .scale = i % 2 == 0 ? 0.5f : 0.4f, .hidden = true}));
    }
}

void Honey_View_1::Add_Tools()
{
    // Off to the left by exactly the slide that Bring_Tool adds again. With no gap the jug waits
    // at x 100 - 1000 = -900 and comes to rest at 100.
    const Vec2 parked = Vec2{-Game.Max_Gap_WIDTH, 0} - Tool_Slide;
    Jug_Icon = Add_Icon(Jug_Grip, parked + Vec2{100, 200});
    Spray_Icon = Add_Icon(Spray_Grip, parked + Vec2{175, 125});
    Jug_Icon->hide();
    Spray_Icon->hide();
    Buzz_Node = addSprite();

    Add_Bar_And_Tool({0.5, 0.5});
    Shower_Particle = Add_Tool_Emitter("HNYB_Shower.plist", {250, 133}, 1);
    Spray_Particle = Add_Tool_Emitter("HNYB_Spry_Particle.plist", {209, 354}, 0);
    Spray_Particle->setGrouped(true);
}

void Honey_View_1::Enter_Effect()
{
    const Action out = together(rotateTo(1, -1), scaleTo(1, 0.62f)), back = together(rotateTo(1, 1), scaleTo(1, 0.6f));
    Hive[0]->run(forever(out, back));
    Hive[1]->run(forever(back, out));
}

// ---- From step to step

void Honey_View_1::Open_Step()
{
    // Spraying sets no hint here: the bottle is called 10 + 7 = 17 s after the last flower, and
    // Bring_Tool sets the hint then.
    switch (Tool_Index) {
    case Watering:
        return Bring_Tool(Jug_Icon);
    case Spraying: // the bottle comes after the pirates
        return Take_Tool_Away(Jug_Icon);
    case End:
        Set_Bees_Mood("Happy");
        Take_Tool_Away(Spray_Icon);
        return End_After(3);
    }
}

void Honey_View_1::Bring_Tool(Node* icon)
{
    Slide_In(icon, Tool_Slide, 1);
    Hint_After(1.1f);
}

void Honey_View_1::Take_Tool_Away(Node* icon)
{
    audio::play("Tool_Exit.mp3");
    icon->run(sequence(backIn(moveBy(1, -Tool_Slide)), engine::hide()));
}

void Honey_View_1::Show_Step_Hint()
{
    if (Tool_Index == Watering)
        HNYBV1_Hand->Arrow1Indi(Above(Jug_Icon, 65));
    else if (Tool_Index == Spraying)
        HNYBV1_Hand->Arrow1Indi(Above(Spray_Icon, 150));
}

void Honey_View_1::Show_Tool_Hint()
{
    if (Tool_Index == Watering)
        HNYBV1_Hand->TowWayMove({400, 270}, {715, 270}, -180);
}

void Honey_View_1::On_Pick()
{
    if (Tool_Index == Watering && Can_Pick(Jug_Icon)) {
        Switch_On(Shower_Particle, "HNYB_Shower.mp3");
        Click_Common_Action(Jug_Icon, Jug_Grip);
    } else if (Tool_Index == Spraying && Can_Pick(Spray_Icon)) {
        Click_Common_Action(Spray_Icon, Spray_Grip);
    }
}

void Honey_View_1::On_Drag()
{
    if (Tool_Index == Watering)
        Jug_Action();
    else
        Spray_Action();
}

void Honey_View_1::Tool_End()
{
    Shower_Particle->stop();
    Editing::Tool_End();
}

void Honey_View_1::View_Done()
{
    Next_View(Honey_View_2::createScene);
}

// ---- The work

void Honey_View_1::Jug_Action()
{
    // Water falls in a box of 50 by 70 at the can's right edge. With that edge at 400 and y at 200
    // it covers x 400 to 450 and y 180 to 250.
    const Rect can = Tool_Sprite->box();
    if (Sprite* flower = First_Untouched_In(Flower, {can.right(), can.y - 20, 50, 70})) {
        HNYBV1_Hand->HideArrow1();
        flower->setTag(Tag_Done);
        ++Flowers_Watered;
        Frame_Animation_WO_SOUND(flower, 0, 1, 3, "HNYB_Flower_", 1, 0.5f);
    }
    // The first flower takes the pond from 0 to 0.2, the third to 0.4 and the fifth to 0.6; the
    // last four leave it so.
    if (Flowers_Watered == 1 || Flowers_Watered == 3 || Flowers_Watered == 5)
        Pond->run(scaleTo(0.5f, static_cast<float>(Flowers_Watered + 1) / 10));

    if (Flowers_Watered < Flower.size())
        return;
    Jug_Icon->setTag(Tag_Done);
    Tool_End();
    Finish_Step(0.21f);
    // Times run from the last flower. The ninth bee leaves at 3 + 4 = 7 s and lands at 9 s, so all
    // are on their flowers before the pirates come at 10 s.
    schedule(&Honey_View_1::Flover_Action, 1);
    schedule(&Honey_View_1::Bees_Come, 3);
    schedule(&Honey_View_1::Pyrate_Come, 10);
}

void Honey_View_1::Flover_Action()
{
    for (std::size_t i = 0; i < Flower.size(); ++i)
        Flower[i]->run(Swing(1, Bed[i].Lean, -Bed[i].Lean));
}

void Honey_View_1::Bees_Come()
{
    for (std::size_t i = 0; i < Hive_Bee.size(); ++i) {
        const Action flight = together(scaleTo(2, Bed[i].Landing_Scale), jumpTo(2, Bed[i].Landing, 100));
        // The flying bee hides where it lands, and its double on the flower, unseen until now,
        // shows in its place.
        const Action settle = call([bee = Flower_Bee[i]] { bee->show(); });
        Hive_Bee[i]->run(after(0.5f * static_cast<float>(i), engine::show(), flight, engine::hide(), settle));
    }
    run(repeat(2, sequence(sound("HNYB_HoneyBEE.mp3"), delay(3))));
}

void Honey_View_1::Pyrate_Come()
{
    Set_Bees_Mood("Scared");
    for (std::size_t i = 0; i < Pyrates; ++i)
        Raid(Pyrate_Bee[i], i % 2 == 0, static_cast<float>(i));
    Buzz_Node->run(forever(call([this] { Effect_Id = Buzz_Id = audio::play("HNYB_Bees_SFX.mp3"); }), delay(2.5f)));
    run(after(7, call([this] { Bring_Tool(Spray_Icon); })));
}

void Honey_View_1::Spray_Action()
{
    const Rect bottle = Tool_Sprite->box();
    // The reach lies across the bottle's top edge: with right at 500 and top at 400 it is x 520 to
    // 570 and y 380 to 420.
    Sprite* pyrate = First_Untouched_In(Pyrate_Bee, {bottle.right() + 20, bottle.top() - 20, 50, 40});
    if (!pyrate)
        return;

    BridgeClass::Vibrate(30);
    HNYBV1_Hand->HideArrow1();
    Effect_Id = audio::play("HNYB_Spray.mp3");
    Frame_Animation_WO_SOUND(Tool_Sprite, 0, 1, 2, "HNYB_SprayBottle_", 1, 0.2f);
    Spray_Particle->restart();
    audio::play("HNYB_Catch_bee.mp3");
    pyrate->setTag(Tag_Done);
    // The endless flight has to stop first, or it would go on moving the pirate against its
    // tumble. The index then gives the same even-or-odd answer with which Pyrate_Come chose its
    // side.
    pyrate->stopActions();
    pyrate->run(Tumble_Away((std::ranges::find(Pyrate_Bee, pyrate) - Pyrate_Bee.begin()) % 2 == 0));

    if (++Pyrates_Sprayed < Pyrates)
        return;
    // The loop goes first; the other way round it could start another buzz after the stop.
    Buzz_Node->stopActions();
    audio::stop(Buzz_Id); // the hiss has just taken its place in Effect_Id
    Spray_Icon->setTag(Tag_Done);
    Tool_End();
    Finish_Step(0.21f);
}

void Honey_View_1::Set_Bees_Mood(const std::string& clip)
{
    for (Skeleton* bee : Flower_Bee)
        bee->loop(clip);
}

} // namespace plimbury
