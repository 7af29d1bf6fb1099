/*
 * Leads the crocodile view from step to step, with Tool_Index choosing the branch in nearly all
 * its methods. Open_Step and Open_Washing_Step slide the old props out and the next ones in, then
 * ask for a hint once these have arrived. A touch passes through On_Pick, On_Drag and On_Release
 * to the action of the step, and Tool_End clears up what the tool left running. Holding_Creeper
 * keeps the tong in play between touches.
 */
#include "levels/crocodile/Crocodile_View_1.h"

namespace plimbury {
namespace {

// Slides are relative, so an arrival needs a departure the other way to bring a prop back to its
// start. The dustbin goes +1000 for Garbage, -1000 for Ashore, +1000 for Body_Leaves and -1000 for
// Bottle, and so stops at the same spot on both visits.
constexpr Vec2 Leftwards{-1000, 0}, Rightwards{1000, 0};
constexpr Vec2 Middle{0.5, 0.5}, Lifted{0, 50};
constexpr Vec2 Over_Mouth{604, 396};

// Here things come and go at an even pace, in a second.
Action Come(Vec2 way)
{
    return sequence(sound("Tool_Exit.mp3"), show(), moveBy(1, way));
}

// Hides after the slide, or the item would vanish on the spot. The move takes one second, so what
// follows is mostly timed at 1.1.
Action Leave(Vec2 way)
{
    return sequence(moveBy(1, way), hide());
}

bool Is_Left(const Node* item)
{
    return Is_Untouched(item) && item->isVisible();
}

} // namespace

void Crocodile_View_1::Open_Step()
{
    switch (Tool_Index) {
    case Algae:
        Cart_Back->run(Come(Rightwards));
        return Hint_After(1.1f);
    case Blower:
        audio::play("Tool_Exit.mp3");
        Cart_Back->run(Leave(Leftwards));
        // The blower has to wait for the cart to go, so its arrival is left to Char_Come. The cart
        // leaves from 0 to 1 s, the blower comes from 1.1 to 2.1 s, and the hint is asked for at
        // 2.2 s.
        return schedule(&Crocodile_View_1::Char_Come, 1.1f);
    case Garbage:
        return Commom_Tool_Done(Blower_Icon, Dustbin_Back);
    case Tong:
        Tong_Icon->run(Come(Leftwards));
        return Hint_After(1.1f);
    case Ashore:
        audio::play("Tool_Exit.mp3");
        Tong_Icon->run(Leave(Rightwards));
        Dustbin_Back->run(Leave(Leftwards));
        return Hint_After(1.1f);
    case Body_Leaves:
        // The same bin comes back for the leaves, so what it showed from the earlier steps is
        // hidden before Come makes the bin visible again.
        std::ranges::for_each(Bin_Garbage, &Node::hide);
        std::ranges::for_each(Bin_Creepers, &Node::hide);
        Dustbin_Back->run(Come(Rightwards));
        return Hint_After(1.1f);
    default:
        return Open_Washing_Step();
    }
}

void Crocodile_View_1::Open_Washing_Step()
{
    switch (Tool_Index) {
    case Bottle:
        audio::play("Tool_Exit.mp3");
        Dustbin_Back->run(Leave(Leftwards));
        // The plate moves with a bare moveBy, without the sound and show of Come, in step with the
        // sponge icon. All three slides start at 1.1 s, when the dustbin has gone.
        Sponge_Plate->run(after(1.1f, moveBy(1, Leftwards)));
        Sponge_Icon->run(after(1.1f, Come(Leftwards)));
        Bottle_Icon->run(after(1.1f, Come(Rightwards)));
        return Hint_After(2.2f);
    case Sponge:
        audio::play("Tool_Exit.mp3");
        Bottle_Icon->run(Leave(Leftwards));
        return Hint_After(1.1f);
    case Water_On:
        Progress_Entry_Exit();
        audio::play("Tool_Exit.mp3");
        Sponge_Plate->run(Leave(Rightwards));
        return Swap_Tools(Sponge_Icon, Back_Pipe);
    case Water_Off:
        return Tool_Indication();
    case Towel:
        return Swap_Tools(Back_Pipe, Towel_Icon);
    case Magnifier:
        return Swap_Tools(Towel_Icon, Magnifier_Icon);
    case End:
        audio::play("COCOD_Pain_SFX.mp3");
        Magnifier_Icon->run(Leave(Rightwards));
        return End_After(3);
    }
}

void Crocodile_View_1::Swap_Tools(Node* leaving, Node* coming)
{
    leaving->run(Leave(Rightwards));
    coming->run(after(1.1f, Come(Leftwards)));
    Hint_After(2.2f);
}

void Crocodile_View_1::Char_Come()
{
    Blower_Icon->run(Come(Rightwards));
    Hint_After(1.1f);
}

void Crocodile_View_1::Commom_Tool_Done(Node* oldIcon, Node* nextIcon)
{
    audio::play("Tool_Exit.mp3");
    Tool_Sprite->run(backIn(moveBy(0.5f, {-1200, 0})));
    oldIcon->run(after(0.5f, Leave(Leftwards)));
    nextIcon->run(after(1.5f, Come(Rightwards)));
    Hint_After(2.5f);
}

void Crocodile_View_1::View_Done()
{
    Game.IS_Print = true;
    Level_End();
}

// ---- Hints

void Crocodile_View_1::Show_Step_Hint()
{
    // First_Of can come back with null when no item fits, and then no hand is shown, as there is
    // no place to start from.
    const auto showCarrying = [this](const Node* item, float lift, const Node* target, float targetLift = 100) {
        if (item)
            COCOV1_Hand->OneWayMove(Above(item, lift), Above(target, targetLift), 180, 0, 0.4f);
    };
    switch (Tool_Index) {
    case Algae:
        return showCarrying(First_Of(Pond_Algae, Is_Left), 50, Cart_Back);
    case Blower:
        return COCOV1_Hand->Arrow1Indi(Above(Blower_Icon, 75));
    case Garbage:
        return showCarrying(First_Of(Pond_Garbage, Is_Untouched), 50, Dustbin_Back);
    case Tong:
        if (!Holding_Creeper)
            COCOV1_Hand->Arrow1Indi(Above(Tong_Icon, 75));
        return;
    case Ashore:
        return COCOV1_Hand->OneWayMove(Above(Char_Skeleton, 220), {598, 60});
    case Body_Leaves:
        return showCarrying(First_Of(Croc_Leaves, Is_Untouched), 0, Dustbin_Back);
    case Bottle:
        return showCarrying(Bottle_Icon, 100, Sponge_Icon, 70);
    case Sponge:
        return COCOV1_Hand->Arrow1Indi(Above(Sponge_Icon, 100));
    case Water_On:
    case Water_Off:
        return COCOV1_Hand->TapEffect(Above(Knob_Sprite, 100));
    case Towel:
        return COCOV1_Hand->Arrow1Indi(Above(Towel_Icon, 100));
    case Magnifier:
        return COCOV1_Hand->OneWayMove(Above(Magnifier_Icon, 100), Over_Mouth);
    }
}

void Crocodile_View_1::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Algae:
        return COCOV1_Hand->Arrow1Indi(Above(Cart_Back, 150));
    case Blower:
        if (const Sprite* leaf = First_Of(Bank_Leaves, Is_Untouched))
            COCOV1_Hand->Arrow1Indi(Above(leaf), 0.2f, 0.4f);
        return;
    case Garbage:
    case Body_Leaves:
        return COCOV1_Hand->Arrow1Indi(Above(Dustbin_Back, 150));
    case Tong:
        if (Holding_Creeper)
            COCOV1_Hand->Arrow1Indi(Above(Dustbin_Back, 150));
        else if (const Sprite* creeper = First_Of(Creepers, Is_Untouched))
            COCOV1_Hand->Arrow1Indi(Above(creeper, 100), 0, 0.5f);
        return;
    case Ashore:
        return COCOV1_Hand->TapEffect({604, 177});
    case Bottle:
        return COCOV1_Hand->Arrow1Indi(Above(Sponge_Icon, 100));
    case Sponge:
    case Towel:
        return COCOV1_Hand->FourMove({500, 420}, {625, 420}, {635, 150}, {495, 150}, 180, 0, 0.4f);
    case Magnifier:
        return COCOV1_Hand->TapEffect(Over_Mouth);
    }
}

// ---- Touches

void Crocodile_View_1::On_Pick()
{
    switch (Tool_Index) {
    case Algae:
        return Pick_Litter(Pond_Algae, Is_Left, {.Scale = 1, .Carry = Lifted});
    case Blower:
        if (Pick_Tool(Blower_Icon, {.Picture = "COCOD_Blower.png", .Anchor = {0.8, 0.9}}) && !Blower_Air->isActive())
            Blower_Air->restart();
        return;
    case Garbage:
        return Pick_Litter(Pond_Garbage, Is_Untouched, {});
    case Tong:
        if (Can_Pick(Tong_Icon))
            Click_Common_Action(
                Tong_Icon,
                {.Picture = "COCOD_Tong_Use.png", .Anchor = {0.75, 0.25}, .Carry = Lifted, .Probe = Tong_Reach});
        return;
    case Ashore:
        if (Can_Pick(Char_Skeleton))
            Lift_Crocodile();
        return;
    case Body_Leaves:
        Pick_Litter(Croc_Leaves, [](const Node* leaf) { return Is_Untouched(leaf) && !leaf->isBusy(); },
                    {.Carry = Lifted});
        // Pick_Litter may find nothing, and Picked_Index then still names an earlier leaf, so
        // Is_Dragging is tested before the leaf on the body is changed.
        if (Is_Dragging)
            Show_Body_Leaf(Picked_Index, false);
        return;
    default:
        return Pick_Washing_Tool();
    }
}

void Crocodile_View_1::Pick_Washing_Tool()
{
    switch (Tool_Index) {
    case Bottle:
        // Bottle and magnifier test the tag here because Pick_Tool does not. Sponge and towel go
        // without this test: Bring_Bar_Once marks their icons at the first pick, yet they have to
        // be picked up again if the rubbing is not done.
        if (Is_Untouched(Bottle_Icon))
            Pick_Tool(Bottle_Icon, {.Picture = "COCOD_Bottle_1.png", .Anchor = Middle});
        return;
    case Sponge:
        if (Pick_Tool(Sponge_Icon, {.Picture = "COCOD_Sponge.png", .Anchor = Middle})) {
            Tool_Foam->show();
            Bring_Bar_Once(Sponge_Icon);
            Switch_On(Sponge_Particle, "Sponge_rubbing.mp3");
        }
        return;
    case Water_On:
        if (Can_Pick(Valve_Sprite))
            Open_Valve();
        return;
    case Water_Off:
        if (Can_Pick(Valve_Sprite, Tag_Done)) // open
            Close_Valve();
        return;
    case Towel:
        if (Pick_Tool(Towel_Icon, {.Picture = "COCOD_Towel_Use.png", .Anchor = Middle}))
            Bring_Bar_Once(Towel_Icon);
        return;
    case Magnifier:
        if (Is_Untouched(Magnifier_Icon))
            Pick_Tool(Magnifier_Icon, {.Picture = "COCOD_Megnifire_Glass.png", .Anchor = {0.8, 0.2}});
        return;
    }
}

// Litter looks in the hand as it does where it lies.
void Crocodile_View_1::Pick_Litter(const std::vector<Sprite*>& items, bool (*isReady)(const Node*), Grip grip)
{
    // When pieces overlap, the first match in list order wins. Its picture is put into the grip,
    // which came by value, so the caller's own grip stays as it was.
    const auto item = std::ranges::find_if(items, [&](const Node* one) { return Is_Touched(one) && isReady(one); });
    if (item == items.end())
        return;
    Picked_Index = static_cast<std::size_t>(item - items.begin());
    grip.Picture = (*item)->pictureName();
    Click_Common_Action(*item, grip);
}

// These tools can be caught while they are still sliding in.
bool Crocodile_View_1::Pick_Tool(Sprite* icon, const Grip& grip)
{
    if (!Is_Touched(icon) || !icon->isVisible())
        return false;
    Click_Common_Action(icon, grip);
    return true;
}

// The icon's tag is the mark that the bar has been called for, so letting go and picking up again
// does not run Progress_Entry_Exit a second time.
void Crocodile_View_1::Bring_Bar_Once(Sprite* icon)
{
    if (!Is_Untouched(icon))
        return;
    icon->setTag(Tag_Done);
    Progress_Entry_Exit();
}

// Steps listed here do their work while the finger moves, and those named in On_Release do it at
// the drop. No step is in both, so a tool that rubs or blows just falls to the default there.
void Crocodile_View_1::On_Drag()
{
    switch (Tool_Index) {
    case Blower:
        return Blower_Action();
    case Tong:
        return Tong_Action();
    case Ashore:
        return Body_Action();
    case Sponge:
        return Sponge_Action();
    case Towel:
        return Towel_Action();
    }
}

void Crocodile_View_1::On_Release()
{
    switch (Tool_Index) {
    case Algae:
        return Algea_Action();
    case Garbage:
        return Dustbin_Action();
    case Body_Leaves:
        return DirtyLeaf_Dustbin();
    case Bottle:
        return Bottol_Action();
    case Magnifier:
        return Glass_Action();
    default:
        return Miss(0.2f);
    }
}

// A tong that holds creepers stays where it is let go, and the next touch carries it on.
void Crocodile_View_1::Tool_End()
{
    if (Holding_Creeper)
        return;
    Blower_Air->stop();
    Sponge_Particle->stop();
    switch (Tool_Index) {
    case Tong:
        Tong_Up->run(after(0.2f, engine::hide()));
        break;
    case Ashore:
        // A crocodile that is still untouched slides back to the pond. Its z drops to 0 only when
        // the 0.2 s move is over, so it keeps its layer on the way.
        if (Is_Untouched(Char_Skeleton))
            Char_Skeleton->run(sequence(moveTo(0.2f, Place_In_Pond), call([this] { Char_Skeleton->setZ(0); })));
        break;
    case Body_Leaves:
        // Picked_Index is copied into the call now, since another pick within the 0.2 s would
        // change the member and bring back the wrong leaf.
        Held_Icon->run(after(0.2f, call([this, leaf = Picked_Index] { Show_Body_Leaf(leaf, true); })));
        break;
    case Sponge:
        Tool_Foam->run(after(0.2f, engine::hide()));
        break;
    }
    Editing::Tool_End();
}

} // namespace plimbury
