/*
 * Leads the cow level through its steps and turns touches into work. Open_Step brings in what a
 * step needs and then either asks for a hint, so that the player can act, or, in the walking and
 * stall steps, moves on by itself. Picking, dragging and releasing are each sorted by Tool_Index:
 * rubbing tools and the vacuum work during the drag, while hay, portions and the milk bucket work
 * on release. Insects and milking respond to the touch itself. Times in one step are set by hand
 * to follow each other, so they must be changed together.
 */
#include "levels/common/Tools.h"
#include "levels/cow/Cow_Cleanning_View.h"

namespace plimbury {
namespace {

// Offsets to slide by, not places. The web icon, for example, waits at x 1446 and comes to 946.
constexpr Vec2 Leftwards{-500, 0}, Rightwards{500, 0};
constexpr Rect Udder{613, 184, 100, 100};

// Where the hints point.
constexpr Vec2 Over_Trolley{674, 214}, Over_Cow{596, 275}, Over_Mouth{388, 396}, Over_Bottle{646, 323};

// One entry for each insect, in the order of Insects_In_Waiting. The last arrives after 1.2 + 2 =
// 3.2 s, which the sound in Release_Insects and the hint at 3.3 s rely on.
constexpr struct {
    float Wait, Seconds;
} Insect_Flights[] = {{0, 2}, {0, 1}, {0.2f, 2}, {0.4f, 2}, {0.6f, 2}, {0.8f, 2}, {1, 2}, {1.2f, 2}};

} // namespace

void Cow_Cleanning_View::Open_Step()
{
    switch (Tool_Index) {
    case Hay:
        audio::play("Tool_Exit.mp3");
        Trolley->show();
        Trolley->run(together(scaleTo(1.5f, Item_Scale + 0.4f), moveTo(1.5f, {687, 134})));
        return Hint_After(2.1f);
    case Vacuum:
        // The trolley takes 1 s to leave, the vacuum slides in from 1.1 to 2.1 s, and the hint
        // follows at 2.2 s.
        Trolley->run(sequence(moveBy(1, {-300, -500}), engine::hide()));
        Slide_In(Vacuum_Icon, Leftwards, 1, 1.1f);
        return Hint_After(2.2f);
    case Duster:
        Slide_Out(Vacuum_Icon, Rightwards, 1);
        Slide_In(Web_Icon, Leftwards, 1, 1.1f);
        return Hint_After(2.2f);
    case Walk_In:
        Slide_Out(Web_Icon, Rightwards, 1);
        return Walk_To_Front();
    case Insects:
        Release_Insects();
        return Hint_After(3.3f);
    case Sponge:
        Slide_In(Sponge_Icon, Leftwards, 0.5f);
        return Hint_After(0.51f);
    case Shower:
        return Swap_Tools(Sponge_Icon, Rightwards, Shower_Icon, Leftwards);
    case Towel:
        return Swap_Tools(Shower_Icon, Rightwards, Towel_Icon, Leftwards);
    case Feeding:
        return Swap_Tools(Towel_Icon, Rightwards, Hay_Basket, Rightwards);
    case Milking:
        return Swap_Tools(Hay_Basket, Leftwards, Milk_Bucket, {0, 500});
    case Walk_Off:
        Slide_Out(Milk_Bucket, {0, -500}, 0.5f);
        // The cow is off the screen after 0.51 + 4 = 4.51 s, at x -393, just before the step ends
        // at 4.53 s.
        Char_Skeleton->run(
            after(0.51f, call([this] { Char_Skeleton->loop("Walking"); }), moveBy(4, {-1000, 0}), engine::hide()));
        return Finish_Step(4.53f);
    case Stall:
        Slide_In(Stall_Sprite, {1200, 0}, 1);
        // The stall arrives in 1 s, the bucket grows from 1.1 to 1.6 s, and the first bottle
        // appears at 1.61 s. Next_Bottle shows the later ones.
        Stall_Bucket->run(after(1.1f, scaleTo(0.5f, Item_Scale)));
        Bottles[0].Milk_Bottle->run(after(1.61f, engine::show()));
        return Finish_Step(1.61f);
    case Bottling:
        return Hint_After(0);
    case End:
        return End_After(1);
    }
}

void Cow_Cleanning_View::Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in)
{
    Slide_Out(leaving, out, 0.5f);
    // Starts at 0.51 s, once the old tool has gone, and ends at 1.01 s, before the hint at 1.1 s.
    Slide_In(coming, in, 0.5f, 0.51f);
    Hint_After(1.1f);
}

void Cow_Cleanning_View::Walk_To_Front()
{
    const auto setOff = [this] {
        // Without this, the next idle clip would replace the walk. It waits for the walk to begin,
        // so the cow goes on idling for the first 1.1 s.
        unschedule(&Cow_Cleanning_View::Play_Random_Animation);
        Effect_Id = audio::loop("CCV_Cow_walk.mp3");
        Char_Skeleton->loop("Walking");
    };
    const auto arrive = [this] {
        // The walking sound loops, so it must be stopped through the id kept in setOff.
        audio::stop(Effect_Id);
        Char_Skeleton->loop("Normal");
        schedule(&Cow_Cleanning_View::Play_EyesMove_Animation, 1);
        Finish_Step(1);
    };
    Char_Skeleton->run(
        after(1.1f, call(setOff), together(scaleTo(4, Item_Scale - 0.2f), moveTo(4, {607, 98})), call(arrive)));
}

// Those from the right bob up first, those from the left down.
void Cow_Cleanning_View::Release_Insects()
{
    // The pointer moves on with the insects and has no check of its own, so Insect_Flights must be
    // at least as long as Insect_Sprite.
    for (const auto* flight = Insect_Flights; Sprite * insect : Insect_Sprite) {
        // Unflipped insects fly left, as from 1715 to 715, and flipped ones right, as from -605 to
        // 395. The same sign turns the bobbing round.
        const float side = insect->isFlipped() ? -1 : 1;
        Frame_Animation_WO_SOUND(insect, 0, 1, 2, "CCV_INSECTS", endless, 0.25f);
        insect->run(
            after(flight->Wait, moveBy(flight->Seconds, {-1000 * side, 0}), forever(Nudge(0.5f, {0, 20 * side}))));
        ++flight;
    }
    BG_Front->run(after(3.2f, sound("CCV_Bee_SFX.mp3")));
    schedule(&Cow_Cleanning_View::Play_EarsMove_Animation, 2);
}

void Cow_Cleanning_View::Show_Step_Hint()
{
    // Steps that run by themselves have no case and show no hand. Hay and puddles point at the
    // first piece still left, so the hint moves on as the work does.
    switch (Tool_Index) {
    case Hay:
        if (const Sprite* tuft = First_Of(Floor_Hay, Is_Untouched))
            CCV_Hand->OneWayMove(Above(tuft), Over_Trolley);
        return;
    case Vacuum:
        if (const Sprite* puddle = First_Of(Floor_Puddle, Is_Untouched))
            CCV_Hand->OneWayMove(Above(Vacuum_Icon), Above(puddle));
        return;
    case Duster:
        return CCV_Hand->OneWayMove(Above(Web_Icon), {818, 494});
    case Insects:
        return CCV_Hand->TapEffect({396, 279});
    case Sponge:
        return CCV_Hand->OneWayMove(Above(Sponge_Icon), Over_Cow);
    case Shower:
        return CCV_Hand->OneWayMove(Above(Shower_Icon), Over_Cow);
    case Towel:
        return CCV_Hand->OneWayMove(Above(Towel_Icon), Over_Cow);
    case Feeding:
        return CCV_Hand->OneWayMove({188, 295}, Over_Mouth);
    case Milking:
        return CCV_Hand->OneWayMove({720, 220}, {720, 120}, -90);
    case Bottling:
        return CCV_Hand->OneWayMove({476, 328}, Over_Bottle);
    }
}

void Cow_Cleanning_View::Show_Tool_Hint()
{
    // For a tool already in hand, so it points at the target alone. Insects and milking have no
    // case, since nothing is carried there.
    switch (Tool_Index) {
    case Hay:
        return CCV_Hand->TapEffect(Over_Trolley);
    case Vacuum:
        if (const Sprite* puddle = First_Of(Floor_Puddle, Is_Untouched))
            CCV_Hand->TapEffect(Above(puddle));
        return;
    case Duster:
        return CCV_Hand->TowWayMove({779, 486}, {949, 490});
    case Sponge:
    case Shower:
    case Towel:
        return CCV_Hand->TowWayMove({521, 282}, {692, 278});
    case Feeding:
        return CCV_Hand->TapEffect(Over_Mouth);
    case Bottling:
        return CCV_Hand->TapEffect(Over_Bottle);
    }
}

bool Cow_Cleanning_View::Is_Gate_Shut() const
{
    // True while the trolley rolls in, leaves or is nudged by a drop, and while a bottle waits,
    // fills or moves to its place. The last argument picks the Milk_Bottle pointer out of each
    // Bottle before isBusy is called on it.
    return Trolley->isBusy() || std::ranges::any_of(Bottles, &Node::isBusy, &Bottle::Milk_Bottle);
}

void Cow_Cleanning_View::On_Pick()
{
    switch (Tool_Index) {
    case Hay:
        // Kept for Hay_Action, which tags this tuft when it is dropped. It is null when no tuft is
        // under the touch. The held picture takes the tuft's own scale, as the tufts differ in
        // size.
        Picked_Hay = First_Picked(Floor_Hay);
        if (Picked_Hay)
            Click_Common_Action(Picked_Hay,
                                {.Picture = "CCV_Hay_Floor.png", .Scale = Picked_Hay->scale().x, .Carry = {0, 20}});
        return;
    case Vacuum:
        // Uses Can_Pick and not Picks_Rub_Tool as the others do, because Vaccum_Action counts
        // puddles and has no rub rule.
        if (Can_Pick(Vacuum_Icon)) {
            Switch_On(Vacuum_Dust, "PCV_Vaccum_SFX.mp3");
            Click_Common_Action(Vacuum_Icon, Vacuum_Grip);
        }
        return;
    case Duster:
        if (Picks_Rub_Tool(Web_Icon))
            Click_Common_Action(Web_Icon, Duster_Grip);
        return;
    case Insects:
        if (Sprite* insect =
                First_Of(Insect_Sprite, [this](Sprite* one) { return Is_Touched(one) && Is_Untouched(one); }))
            Swat(insect);
        return;
    case Sponge:
        return Pick_Sponge(*this, Sponge_Icon);
    case Shower:
        return Pick_Shower(*this, Shower_Icon, Shower_Spray, Shower_Grip({-130, 120}));
    case Towel:
        return Pick_Towel(*this, Towel_Icon, Tool_Sprite);
    case Feeding:
        if (Can_Pick(Basket_Hay))
            Take_Portion();
        return;
    case Milking:
        // Both checks matter: Busy_Node spaces the squirts 0.51 s apart, and Milk_Bucket is busy
        // while it still slides in.
        if (Udder.contains(Touch_Pos) && !Busy_Node->isBusy() && !Milk_Bucket->isBusy())
            Milk();
        return;
    case Bottling:
        if (Can_Pick(Stall_Bucket))
            Click_Common_Action(Stall_Bucket, {.Picture = "CCV_Stall_MilkBucket.png", .Anchor = {0.5, 0.5}});
        return;
    }
}

void Cow_Cleanning_View::On_Drag()
{
    switch (Tool_Index) {
    case Vacuum:
        return Vaccum_Action();
    case Duster:
        return WebClean_Action();
    case Sponge:
        return SpongeRub_Action();
    case Shower:
        return Shower_Action();
    case Towel:
        return Towel_Action();
    }
}

void Cow_Cleanning_View::On_Release()
{
    switch (Tool_Index) {
    case Hay:
        return Hay_Action();
    case Feeding:
        return Eat_Action();
    case Bottling:
        return Milk_Poring_Action();
    default:
        // Letting go of a rubbing tool or the vacuum counts as a miss. The work done so far stays,
        // as it was counted during the drag.
        return Miss(0.5f);
    }
}

void Cow_Cleanning_View::Tool_End()
{
    Vacuum_Dust->stop();
    Shower_Spray->stop();
    // Bites is read when the 0.5 s are over. If the portion was not eaten, Bites is still the
    // number shown in hand, so one less puts the portion back: 2 gives picture 1.
    if (Tool_Index == Feeding)
        Basket_Hay->run(after(0.5f, call([this] { Basket_Hay->setPicture(Numbered("CCV_Basket_Hay", Bites - 1)); })));
    Editing::Tool_End();
}

} // namespace plimbury
