/*
 * Runs the honey works: bees fly home, a clock rings, three of six houses open, and each one's
 * hive goes through machine, crank, tap and bottle to the bucket. Tags carry the state: a roof's
 * tag says whether its house can be opened or emptied, and the machine's tag which of its parts
 * answers a tap. Bucket_Action closes a round by putting hive and bottle back and turning
 * Tool_Index back to Hive. Six deliveries, a hive and a bottle for each open house, complete the
 * work.
 */
#include "levels/bee/Honey_View_2.h"

#include "levels/bee/Garden.h"

namespace plimbury {
namespace {

constexpr Placement House_Places[] = {
    {.at = {503, 399}, .scale = 0.35f},      {.at = {719, 399}, .scale = 0.35f, .flipped = true},
    {.at = {290, 382}, .scale = 0.45f},      {.at = {894, 382}, .scale = 0.45f, .flipped = true},
    {.at = {114, 238}, .scale = Item_Scale}, {.at = {1028, 238}, .scale = Item_Scale, .flipped = true},
};

// By house number, from 1.
constexpr int Locked_Houses[][3] = {{2, 4, 6}, {1, 3, 5}, {2, 3, 4}, {1, 5, 6}, {1, 2, 5},
                                    {1, 2, 4}, {3, 5, 6}, {2, 3, 6}, {1, 4, 5}, {4, 5, 6}};

// Ten bees share six doors: the first six entries are houses 1 to 6, the rest houses 1, 4, 5 and 6
// again. Even entries lie on the left and odd ones on the right, each across from the side where
// Enter_Effect starts its bee.
constexpr Vec2 Bee_Door[] = {{523, 371}, {702, 371}, {316, 354}, {870, 354}, {148, 202},
                             {998, 202}, {523, 371}, {870, 354}, {148, 202}, {998, 202}};

// Every row of Locked_Houses shuts three of the six houses, which leaves exactly this many to
// open; the two have to agree.
constexpr int Cycles = 3;
constexpr Vec2 Hive_In_Machine{164, 332}, Rise{0, 500};
constexpr Rect Machine_Mouth{405, 265, 125, 125}, Bucket_Mouth{770, 75, 110, 50};

const Grip Hive_Grip{.Picture = "HNYB_Beehive.png", .Anchor = {0.5, 0.5}, .Scale = 0.35f, .Carry = {0, 25}};
const Grip Bottle_Grip{.Picture = "HNYB_HoneyBottleFull.png", .Anchor = {0.5, 0.5}, .Carry = {0, 25}};

// Out of sight, `depth` below its place at the screen's bottom edge.
Placement Below(Vec2 place, float depth = Rise.y)
{
    // With no gap the clock, placed at y 150, starts at -350, and a slide by Rise ends at 150. The
    // slide must match `depth`, so the machine, 1000 below, comes up by 1000.
    return {.at = place - Vec2{0, Game.Max_Gap_HEIGHT + depth}, .scale = Item_Scale, .hidden = true};
}

// On a tall screen the machine and the bucket stand lower, so their mouths reach down as far.
Rect Deepened(const Rect& mouth)
{
    const Vec2 gap{0, Game.Max_Gap_HEIGHT};
    // The corner goes down and the height grows by the same gap, so the top edge stays. With a gap
    // of 60 the bucket's mouth, y 75 to 125, becomes 15 to 125.
    return Rect::from(mouth.corner() - gap, mouth.size() + gap);
}

// A bee crosses the garden and comes back, and then wriggles in at its door.
void Fly_To_Door(Skeleton* bee, bool fromRight, float wait, Vec2 door)
{
    const auto onSide = [](bool right) {
        return right ? Random_Point({900, 100}, {1050, 400}) : Random_Point({200, 100}, {400, 400});
    };
    // The unscaled bee faces left, so x is 1 for a bee that sets out from the right, and a scale
    // change of no duration turns it round at each end.
    const Vec2 outward{fromRight ? 1 : -1, 1}, homeward{-outward.x, 1};
    bee->setScale(outward * 0.15f);
    bee->setPosition(onSide(fromRight));

    const Tween out = moveTo(3, onSide(!fromRight)), back = moveTo(3, onSide(fromRight));
    const Action crossing = sequence(out, scaleTo(0, homeward * 0.15f), back, scaleTo(0, outward * 0.15f));
    const Action wriggle = after(0.5f, rotateTo(0.1f, -5), rotateTo(0.2f, 5), rotateTo(0.1f, 0));
    bee->run(after(wait, show(), crossing, moveTo(1.5f, door), wriggle, scaleTo(0.5f, outward * 0.1f), hide()));
}

} // namespace

// ---- The scene

Honey_View_2::Honey_View_2()
    : Editing({.Background = "HNYB_BG.png",
               .Direction = 3,
               .Return_Time = 0.2f,
               .Hides_Buttons = false,
               .Hides_Icon_Ad = false})
{
    Add_Garden_Sky(this);
    Add_Houses();
    Random_Home();
    for (Skeleton*& bee : Home_Bee)
        bee = Add_Bee(this, {}, 0.15f);
    Clock = add<Alarm_Clock>(Below({570, 150}));
    Add_Machine();
    Add_Bottle_And_Bucket();
    Add_Bar_And_Tool({0.8, 0.8});
    Begin(0.1f, std::nullopt);
}

void Honey_View_2::Add_Houses()
{
    for (const Placement& place : House_Places)
        House.push_back(addSprite("HNYB_House_1.png", place));
    for (const Placement& place : House_Places) {
        Roof.push_back(addSprite("HNYB_HouseTop.png", place));
        Roof.back()->hide();
    }
}

void Honey_View_2::Random_Home()
{
    // The row {2, 4, 6} tags Roof[1], Roof[3] and Roof[5]. That tag is neither untouched nor done,
    // so hints and taps pass those houses by.
    for (const int number : Locked_Houses[random::below(std::size(Locked_Houses))])
        Roof[number - 1]->setTag(Never_Opens);
}

void Honey_View_2::Add_Machine()
{
    Honey_Machine = addSprite("HNYB_HoneyMachine_1.png", Below({534, 41}, 1000));
    Honey_Machine->setAnchor({0.5, 0});
    Honey_Machine->addSprite("HNYB_HoneyMachine_2.png", {.at = {274, 293}});
    Machine_Hive = Honey_Machine->addSprite("HNYB_MchnBeehieve_1.png", {.at = Hive_In_Machine, .hidden = true});
    Honey_Container = Honey_Machine->addSprite({}, {.at = {167, 387}, .scale = 1.04f});
    Honey_Machine->addSprite("HNYB_HoneyMachine_3.png", {.at = {274, 293}});
    Machine_Handle = Honey_Machine->addSprite("HNYB_HoneyMachine_4.png", {.at = {470, 275}, .anchor = Vec2{0.45, 0.5}});
    Machine_Tap = Honey_Machine->addSprite("HNYB_HoneyMachine_5.png", {.at = {140, 130}});
}

void Honey_View_2::Add_Bottle_And_Bucket()
{
    Honey_Bottle = addSprite("HNYB_HoneyBottleBack.png", Below({440, 45}));
    Bottle_Honey = Honey_Bottle->add<ProgressBar>({.at = {107, 122}}, "HNYB_BottleHoney.png", Vec2{1, 0}, Vec2{0, 1});
    Honey_Pouring = Honey_Bottle->addSprite("HNYB_HoneyPouring_1.png", {.at = Honey_Bottle->middle(), .hidden = true});
    Honey_Bottle->addSprite("HNYB_HoneyBottleFront.png", {.at = Honey_Bottle->middle()});
    Honey_Bucket = addSprite("HNYB_Bucket_0.png", Below({820, 75}));
}

void Honey_View_2::Enter_Effect()
{
    run(repeat(4, sequence(sound("HNYB_HoneyBEE.mp3"), delay(3.5f))));
    for (std::size_t i = 0; i < Home_Bee.size(); ++i) {
        const bool fromRight = i % 2 == 0;
        // A flight takes 3 + 3 + 1.5 + 0.9 + 0.5 = 8.9 s. Bee 8 waits longest, 8 * 0.8 = 6.4 s, so
        // the last is home about 15.3 s in, close to the 15 s given below.
        Fly_To_Door(Home_Bee[i], fromRight, static_cast<float>(i) * (fromRight ? 0.8f : 0.5f), Bee_Door[i]);
    }
    Finish_Step(15);
}

// ---- From step to step

void Honey_View_2::Open_Step()
{
    switch (Tool_Index) {
    case Waiting:
        Show_Clock();
        return Finish_Step(5.5f);
    case Opening:
    case Crank:
        return Hint_After(0.1f);
    case Hive:
        Slide_In(Honey_Machine, {0, 1000}, 0.5f);
        return Hint_After(0.51f);
    case Tap:
        Slide_In(Honey_Bottle, Rise, 0.5f);
        return Hint_After(0.51f);
    case Bottle:
        // True in the first round alone: Deliveries is 1, 3 and 5 when this step opens, and the
        // bucket stays once it has come.
        if (Deliveries == 1)
            Slide_In(Honey_Bucket, Rise, 0.5f);
        return Hint_After(0.51f);
    case End:
        return End_After(1);
    }
}

void Honey_View_2::Show_Clock()
{
    const Action start = call([this] { Clock->Start_Hands(Effect_Id); });
    const Action ring = repeat(15, sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 10)));
    const Action leave = sequence(sound("Tool_Exit.mp3"), backIn(moveBy(0.5f, -Rise)), engine::hide());
    Slide_In(Clock, Rise, 0.5f);
    Clock->run(after(0.5f, start, ring, delay(3.5f), leave));
}

void Honey_View_2::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Opening:
        return Point_At_Roof(Tag_Untouched);
    case Hive:
        Touch_Enable();
        return Point_At_Roof(Tag_Done);
    case Crank:
        Touch_Enable();
        return HNYBV2_Hand->TapEffect(Honey_Machine->position() + Vec2{175, 135});
    case Tap:
        return HNYBV2_Hand->TapEffect(Honey_Machine->position() + Vec2{-100, 110});
    case Bottle:
        return HNYBV2_Hand->Arrow1Indi(Above(Honey_Bottle, 75));
    }
}

void Honey_View_2::Point_At_Roof(int tag)
{
    if (const auto roof = std::ranges::find(Roof, tag, &Node::tag); roof != Roof.end())
        HNYBV2_Hand->TapEffect(Above(*roof));
}

void Honey_View_2::Show_Tool_Hint()
{
    HNYBV2_Hand->Arrow1Indi(Tool_Index == Hive ? Honey_Machine->position() + Vec2{-100, 350}
                                               : Above(Honey_Bucket, 100));
}

void Honey_View_2::On_Pick()
{
    // A shut house is hit through its roof, an open one through the house itself, and in both
    // cases the roof's tag decides. Once its hive is in the machine, the roof is finished and
    // answers neither test.
    for (std::size_t i = 0; i < House.size(); ++i) {
        if (Tool_Index == Opening && Is_Touched(Roof[i]) && Is_Untouched(Roof[i]))
            return Open_House(i);
        if (Tool_Index == Hive && Is_Touched(House[i]) && Roof[i]->tag() == Tag_Done)
            return Take_Hive(i);
    }
    if (Tool_Index == Crank && Is_Touched(Machine_Handle) && Is_Untouched(Honey_Machine))
        Turn_Crank();
    else if (Tool_Index == Tap && Is_Touched(Machine_Tap) && Honey_Machine->tag() == Tag_Done)
        Open_Tap();
    else if (Tool_Index == Bottle && Can_Pick(Honey_Bottle))
        Click_Common_Action(Honey_Bottle, Bottle_Grip);
}

void Honey_View_2::On_Release()
{
    if (Tool_Index == Hive)
        Beehieve_Action();
    else
        Bucket_Action();
}

void Honey_View_2::Tool_End()
{
    // Puts back the picture that the house had before Take_Hive. The house is fetched now, since
    // Picked_House may have changed by the time the call runs.
    if (Tool_Index == Hive)
        run(after(0.2f, call([house = House[Picked_House]] { house->setPicture("HNYB_House_2.png"); })));
    Editing::Tool_End();
}

void Honey_View_2::View_Done()
{
    Game.IS_Print = true;
    Level_End();
}

// ---- The work

void Honey_View_2::Open_House(std::size_t index)
{
    Tap_Sound();
    BridgeClass::Vibrate(30);
    Roof[index]->setTag(Tag_Done);
    Roof[index]->show();
    House[index]->setPicture("HNYB_House_2.png");
    House[index]->run(repeat(2, Nudge(0.1f, {-2, 0})));
    if (++Houses_Opened == Cycles)
        Finish_Step(0.5f);
    else
        Hint_After(0.5f);
}

void Honey_View_2::Take_Hive(std::size_t index)
{
    Picked_House = index;
    Click_Common_Action(House[index], Hive_Grip);
    House[index]->show();
    House[index]->setPicture("HNYB_House_3.png");
}

// Counts and praises a drop into the mouth, or sends what was in hand home.
bool Honey_View_2::Delivers_To(const Rect& mouth)
{
    if (!Rect::around(Tool_Sprite->box().centre(), {50, 50}).meets(Deepened(mouth))) {
        Miss(0.21f);
        return false;
    }
    BridgeClass::Vibrate(30);
    Close_Drag();
    Tool_Sprite->hide();
    Tool_Done_Sound();
    Tool_Done_Particle({492, 960});
    ++Deliveries;
    return true;
}

void Honey_View_2::Beehieve_Action()
{
    if (!Delivers_To(Machine_Mouth))
        return;
    Machine_Hive->stopActions();
    Machine_Hive->show();
    Honey_Machine->setTag(Tag_Untouched);
    Roof[Picked_House]->setTag(Tag_Finished);
    Finish_Step(0.5f);
}

void Honey_View_2::Turn_Crank()
{
    Tap_Sound();
    // Set at once, so that a second tap during the 5.2 s finds the crank spent. The handle makes
    // ten half turns in 5 s, and the hive sinks from y 332 to 132 in the first 2 s.
    Honey_Machine->setTag(Tag_Done);
    Machine_Handle->run(repeat(10, rotateBy(0.5f, 180)));
    Machine_Hive->run(sequence(moveBy(2, {0, -200}), engine::hide()));
    Frame_Animation_WO_SOUND(Honey_Container, 2, 1, 6, "HNYB_HoneyContainer_", 1, 0.2f);
    Effect_Id = audio::play("HN_Machine.mp3");
    Finish_Step(5.2f);
}

void Honey_View_2::Open_Tap()
{
    const auto shutTap = [this] {
        Machine_Tap->setPicture("HNYB_HoneyMachine_5.png");
        Honey_Pouring->stopActions();
        Honey_Pouring->hide();
    };
    Tap_Sound();
    Honey_Machine->setTag(Tag_Finished);
    Machine_Tap->setPicture("HNYB_HoneyMachine_6.png");
    Honey_Pouring->show();
    Reverse_Frame_Animation(Honey_Container, 0, 0, 6, "HNYB_HoneyContainer_", 1, 0.2f);
    Frame_Animation_WO_SOUND(Honey_Pouring, 0, 1, 2, "HNYB_HoneyPouring_", 10, 0.1f);
    // The bottle is full after 2 s, shutTap then closes the tap and ends the stream, and half a
    // second is left before the step finishes.
    Bottle_Honey->run(sequence(progressTo(2, 100), call(shutTap)));
    Finish_Step(2.5f);
}

void Honey_View_2::Bucket_Action()
{
    if (!Delivers_To(Bucket_Mouth))
        return;
    // Undoes one round: the hive returns from where Turn_Crank sank it, and the emptied bottle
    // goes down by Rise for Tap to slide up again. Deliveries is even here, so the bucket gets
    // picture 2, 4 or 6.
    Machine_Hive->setPosition(Hive_In_Machine);
    Bottle_Honey->setPercent(0);
    Honey_Bottle->setPosition(Honey_Bottle->position() - Rise);
    Honey_Bucket->setPicture(Numbered("HNYB_Bucket_", Deliveries));
    Honey_Bucket->run(Nudge(0.1f, {0, -10}));

    if (Deliveries == 2 * Cycles)
        return Finish_Step(0.5f);
    // Set directly rather than through Finish_Step, so that Open_Step does not slide the machine
    // in a second time.
    Tool_Index = Hive;
    Hint_After(0.5f);
}

} // namespace plimbury
