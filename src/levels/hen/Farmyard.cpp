/*
 * Builds the farmyard and runs its nest step, in which the hens are dragged into boxes. The tables
 * and arrays are matched by index, one set by hen and one by box. Pick_Hen stores the hen's number
 * and place in Picked_Hen and Hen_Start_Pos, on which the drop and the return then rely. No hen
 * really enters a box: Seat_Hen hides her and shows the box's own sitting hen, dressed in her
 * colour.
 */
#include "levels/common/Scenery.h"
#include "levels/hen/Hen_Cleanup_View1.h"

namespace plimbury {
namespace {

constexpr float Far_Box = Item_Scale + 0.1f, Near_Box = Item_Scale;

// The boxes go from left to right. The last two have a negative x scale, which mirrors them to
// face the first two.
constexpr struct {
    Placement Place;
    Vec2 Marker, Stars;
} Boxes[] = {
    {{{72, 271}, Near_Box}, {148, 233}, {152, 232}},
    {{{396, 408}, Far_Box}, {486, 369}, {486, 363}},
    {{{809, 408}, {-Far_Box, Far_Box}}, {727, 369}, {720, 370}},
    {{{1019, 271}, {-Near_Box, Near_Box}}, {946, 236}, {940, 227}},
};

constexpr Vec2 Hens_At_Start[] = {{328, 206}, {781, 171}, {186, 52}, {933, 33}};
constexpr Vec2 Hens_Lined_Up[] = {{404, 167}, {652, 166}, {676, 45}, {433, 34}};

} // namespace

// ---- The scene

Hen_Cleanup_View1::Hen_Cleanup_View1() : Editing({.Background = "HCV_BG1.png", .Hides_Buttons = false})
{
    // The landscape must come first, since Add_Hens runs the sound of their feet on
    // Front_BG_Sprite.
    Add_Landscape();
    for (const int box : {1, 0, 2, 3}) // back to front
        Nest_Box[box] = Add_Nest_Box(box);
    Add_Worm();
    Add_Hens();
    Add_Bar_And_Tool({0.5, 0}, 0);

    Begin();
    schedule(&Hen_Cleanup_View1::Snake_Fly_Genrate, 1);
}

void Hen_Cleanup_View1::Add_Landscape()
{
    Add_Clouds(this);
    Windmill_Sprite = Add_Windmill(this, "PCV_Wildmill.png", {.at = {909, 517}, .scale = Item_Scale - 0.3f},
                                   "PCV_Mill.png", {105, 259}, 4);
    Add_Tractor(this, {1400, 451}, {-500, 521}, 20);
    Front_BG_Sprite = addSprite("HCV_BG2.png", {.at = Screen_Centre});
    Flutter_Across(Add_Butterfly(this, 0));
}

Hen_Cleanup_View1::Nest Hen_Cleanup_View1::Add_Nest_Box(int box)
{
    Sprite* hutch = addSprite("HCV1_Stable.png", Boxes[box].Place);
    Nest nest;
    nest.Box_Front = hutch->addSprite("HCV1_Stable_Front.png", {.at = {388, 280}});
    nest.Box_Back = hutch->addSprite("HCV1_Stable_Back.png", {.at = {432, 55}});
    // Anchored at the bottom, so the breathing pulse squashes her from above and her base stays on
    // the nest.
    nest.Sitting_Hen = hutch->addSprite("HCV1_Hen1.png", {.at = {383, 114}, .anchor = Vec2{0.5, 0}, .hidden = true});
    nest.Sitting_Hen->run(forever(Pulse(1, {1, 0.95}, 1)));
    nest.Sitting_Wing = nest.Sitting_Hen->addSprite("HCV1_Hen1_Wing.png", {.at = {85, 57}});
    nest.Box_Cover = hutch->addSprite("HCV1_Stable_Front1.png", {.at = {388, 280}});
    nest.Box_Grass = hutch->addSprite("HCV1_Stable_Grass.png", {.at = {405, 105}});
    // A child of the view and not of the hutch, so its box shares the hens' coordinates and
    // Hen_Put_Action can compare the two.
    nest.Drop_Marker = addSprite("BT_CLOSE.png", {.at = Boxes[box].Marker, .scale = Item_Scale, .hidden = true});
    return nest;
}

// The worm stands between the halves of the yard's holes, and so does without its own.
void Hen_Cleanup_View1::Add_Worm()
{
    for (const Vec2 at : Holes)
        Hole_Back.push_back(addSprite("HCV_Warm_Back.png", {.at = at, .scale = Item_Scale}));
    Worm_Skeleton = Add_Animal(this, "worm", "Moving", {.at = Far_Away, .scale = Item_Scale, .hidden = true});
    Worm_Skeleton->setSlotAlpha("Back", 0);
    Worm_Skeleton->setSlotAlpha("Front", 0);
    for (const Vec2 at : Holes)
        Hole_Front.push_back(addSprite("HCV_Warm_Front.png", {.at = at, .scale = Item_Scale}));
}

void Hen_Cleanup_View1::Add_Hens()
{
    for (int hen = 0; hen < Hen_Count; ++hen) {
        Char_Skeleton[hen] = add<Hen>({.at = Hens_At_Start[hen], .scale = Hen::Facing(Hen::Heading(hen))}, hen);
        Char_Skeleton[hen]->loop("Walking");
        Hen_Move_Action(hen);
    }
    // Effect_Id keeps the latest sound, for Line_Up to stop.
    const auto patter = [this] { Effect_Id = audio::play("HCV_Hen_Running_SFX.mp3"); };
    Front_BG_Sprite->run(repeat(2, sequence(call(patter), delay(5))));
}

// ---- From step to step

void Hen_Cleanup_View1::Open_Step()
{
    // Worms needs no case: the constructor has already set the hens moving and scheduled
    // Snake_Fly_Genrate.
    if (Tool_Index == Nests)
        Line_Up();
    else if (Tool_Index == End)
        End_After(1);
}

void Hen_Cleanup_View1::On_Pick()
{
    if (Tool_Index == Worms && Can_Pick(Worm_Skeleton))
        Start_Chase();
    else if (Tool_Index == Nests)
        Pick_Hen();
}

// ---- The nest boxes

void Hen_Cleanup_View1::Line_Up()
{
    // The repeating action goes before its sound; the other way round it could start the sound
    // anew.
    Front_BG_Sprite->stopActions();
    audio::stop(Effect_Id);
    for (int index = 0; Hen * hen : Char_Skeleton) {
        // A walk still under way would carry the hen off from the place she is given below.
        hen->stopActions();
        // Hens 1 and 3 started out looking left. The skeletons are drawn facing left, so looking
        // right means a negative x scale.
        if (Hen::Heading(index) == Hen::Left)
            hen->setScale(Hen::Facing(Hen::Right));
        hen->setPosition(Hens_Lined_Up[index++]);
        hen->Play_Animation();
    }
    Hint_After(0);
}

void Hen_Cleanup_View1::Pick_Hen()
{
    for (int index = 0; index < Hen_Count; ++index) {
        if (Hen* hen = Char_Skeleton[index]; Can_Pick(hen)) {
            Picked_Hen = index;
            Hen_Start_Pos = hen->position();
            // Lifts her above the other hens while she is carried; Tool_End puts her back to 1.
            hen->setZ(2);
            return Grab();
        }
    }
}

// Any box takes any hen, but the hint leads each to her own.
void Hen_Cleanup_View1::Show_Step_Hint()
{
    if (Tool_Index != Nests)
        return;
    // The hen's index is used for the box as well, so hen 2 is led to marker 2.
    for (int hen = 0; hen < Hen_Count; ++hen)
        if (Is_Untouched(Char_Skeleton[hen]))
            return HCV1_Hand->OneWayMove(Above(Char_Skeleton[hen]), Nest_Box[hen].Drop_Marker->position());
}

void Hen_Cleanup_View1::Hen_Put_Action()
{
    const Rect hen = Char_Skeleton[Picked_Hen]->box();
    // A taken box is skipped, not refused, so a hen who overlaps a taken and a free one gets the
    // free one. If two free ones fit, the lower index wins.
    for (int box = 0; box < Hen_Count; ++box)
        if (!Nest_Box[box].Sitting_Hen->isVisible() && Nest_Box[box].Drop_Marker->box().meets(hen))
            return Seat_Hen(box);
    Miss(0.2f);
}

void Hen_Cleanup_View1::Seat_Hen(int box)
{
    Close_Drag();
    Hen* hen = Char_Skeleton[Picked_Hen];
    hen->setTag(Tag_Done);
    hen->hide();
    hen->setPosition(Far_Away);

    const Nest& nest = Nest_Box[box];
    // Breed turns the index into a picture number: hen 3 gives 3 % 2 + 1 = 2, for the body and the
    // wing alike.
    nest.Sitting_Hen->setPicture(Numbered("HCV1_Hen", Hen::Breed(Picked_Hen)));
    nest.Sitting_Wing->setPicture(Numbered("HCV1_Hen", Hen::Breed(Picked_Hen), "_Wing.png"));
    nest.Sitting_Hen->show();
    Tool_Done_Sound();
    Star_Burst(Boxes[box].Stars);

    // The hen just seated is already tagged as done, so this finds only those still waiting. The
    // step ends with the last of them.
    if (First_Of(Char_Skeleton, Is_Untouched))
        return;
    Appriciation();
    Finish_Step(0.5f);
}

void Hen_Cleanup_View1::Tool_End()
{
    Hen* hen = Char_Skeleton[Picked_Hen];
    // She stays in front until she is home. The callback holds the hen herself, because Picked_Hen
    // may name another by then.
    hen->run(sequence(moveTo(0.2f, Hen_Start_Pos), call([hen] { hen->setZ(1); })));
    Editing::Tool_End();
}

} // namespace plimbury
