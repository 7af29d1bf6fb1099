/*
 * Runs three steps on the hoof: a shoe is carried to its slot, three screws to their holes, and
 * then the screws are hammered. Tool_Index chooses the branch in each hook, so a new step needs a
 * case in opening, hints, picking and releasing alike. Shoe and screws are placed through Is_Over
 * and Fit from Stable_View, while the hammering leans on the base class. The counter of placed
 * screws decides when the hammer is brought in.
 */
#include "levels/horse/Horse_View_3.h"

#include "levels/common/Slots.h"
#include "levels/horse/Horse_View_4.h"

namespace plimbury {
namespace {

struct Hole {
    Vec2 At;
    // The furthest that a screw's middle may be from the hole's, on either axis, and still go in.
    float Reach;
    Vec2 Screw_At; // where its screw waits, out of sight
};

// The order here is the order of Screw_Hole and Screw_Icon, and Screw_Action looks up Reach by the
// same index.
constexpr Hole Holes[] = {{{288, 172}, 50, {1850, 75}}, {{424, 50}, 20, {1945, 125}}, {{566, 158}, 20, {2015, 75}}};

const Grip Shoe_Grip{.Picture = "HRS_Shoe.png", .Anchor = {0.5, 0.5}};
const Grip Screw_Grip{.Picture = "HRS_Screw_1.png", .Anchor = {0.5, 0.5}, .Carry = {0, 30}};

} // namespace

Horse_View_3::Horse_View_3() : Hammering_View({.Background = "HRS_BG3.png", .Direction = 3})
{
    Add_Mouse();
    addSprite("HRS_Floor.png", {.at = {568, 135}});
    addSprite("HRS_Drum.png", {{7, 345}, Item_Scale});
    addSprite("HRS_Leg.png", {{395, 418}, Item_Scale});
    Add_Shoe_And_Tools();
    Add_Bar_And_Tool({0.8, 0.8});
    Add_Hammer_Particles();
    // Begin comes last, so that the sprites used by the steps exist before the first one opens.
    Begin(0.1f);
}

void Horse_View_3::Add_Mouse()
{
    Sprite* body = addSprite("HRS_MouseBody.png", {.at = {135, 207}, .scale = Item_Scale, .anchor = Vec2{0.5, 0}});
    body->run(forever(Pulse(0.5f, 0.65f, 0.6f)));
    // The face is a child of the body and the ears are children of the face, so the breathing
    // carries them along.
    Sprite* face = body->addSprite("HRS_MouseFace.png", {.at = {44, 57}, .anchor = Vec2{0.5, 0}});
    face->addSprite("HRS_Mouse LEar.png", {{18, 59}, 0.8f, -1, Vec2{0.75, 0.25}})->run(Swing(0.5f, -10, 0));
    face->addSprite("HRS_Mouse REar.png", {{89, 52}, 0.8f, -1, Vec2{0.25, 0.25}})->run(Swing(0.5f, 10, 0));
}

void Horse_View_3::Add_Shoe_And_Tools()
{
    // Puts a hidden sprite beyond the right edge, moved out further by the screen's extra width.
    // From_The_Right later brings it 1000 to the left: the shoe goes from 1875 to 875, plus the
    // gap.
    const auto addWaiting = [this](const std::string& picture, Vec2 at, float scale) {
        return addSprite(picture, {.at = at + Vec2{Game.Max_Gap_WIDTH, 0}, .scale = scale, .hidden = true});
    };
    Shoe_Slot = addSprite(Shoe_Grip.Picture, {.at = {396, 176}, .scale = Item_Scale, .hidden = true});
    Shoe_Icon = addWaiting(Shoe_Grip.Picture, {1875, 125}, 0.3f);
    for (const Hole& hole : Holes) {
        // Transparent rather than hidden: the hole has a place to aim at, and Screw_Action makes
        // it opaque once a screw is in.
        Screw_Hole.push_back(addSprite(Screw_Grip.Picture, {.at = hole.At, .scale = Item_Scale, .opacity = 0}));
        Screw_Icon.push_back(addWaiting(Screw_Grip.Picture, hole.Screw_At, Item_Scale));
    }
    Hammer_Icon = addWaiting("HRS_Hammer.png", {1900, 100}, Item_Scale);
}

// ---- From step to step

void Horse_View_3::Open_Step()
{
    switch (Tool_Index) {
    case Shoe:
        Slide_In(Shoe_Icon, From_The_Right, 0.5f);
        return Hint_After(0.51f);
    case Screws:
        // Each screw sets off 0.25 s after the one before, at 0, 0.25 and 0.5 s. The hint at 0.55
        // s points to the first, which has arrived by then.
        for (float turn = 0; Sprite * screw : Screw_Icon)
            Slide_In(screw, From_The_Right, 0.25f, 0.25f * turn++);
        return Hint_After(0.55f);
    case Hammer:
        Slide_In(Hammer_Icon, From_The_Right, 0.5f);
        return Hint_After(0.55f);
    case End:
        Dismiss(Hammer_Icon, -From_The_Right, 0.5f);
        return End_After(1.5f);
    }
}

void Horse_View_3::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Shoe:
        return HRSV3_Hand->Arrow1Indi(Above(Shoe_Icon, 140));
    case Screws:
        if (const Sprite* screw = First_Of(Screw_Icon, Is_Untouched))
            HRSV3_Hand->Arrow1Indi(Above(screw, 100), 0.2f);
        return;
    case Hammer:
        return Point_At_Hammer();
    }
}

void Horse_View_3::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Shoe:
        return Blink(Shoe_Slot);
    case Screws:
        if (const Sprite* hole = First_Of(Screw_Hole, Is_Untouched))
            HRSV3_Hand->Arrow1Indi(hole->position() + Vec2{-30, 65}, 0.2f);
        return;
    case Hammer:
        return Point_At_Loose(Screw_Hole);
    }
}

void Horse_View_3::On_Pick()
{
    if (Tool_Index == Shoe && Can_Pick(Shoe_Icon))
        Click_Common_Action(Shoe_Icon, Shoe_Grip);
    else if (Tool_Index == Screws && Picks_One_Of(Screw_Icon))
        Click_Common_Action(Screw_Icon[Picked_Item], Screw_Grip);
    else if (Tool_Index == Hammer)
        Use_Hammer();
}

void Horse_View_3::On_Release()
{
    switch (Tool_Index) {
    case Shoe:
        return Shoe_Action();
    case Screws:
        return Screw_Action();
    case Hammer:
        return Hammer_Action(Screw_Hole, {140, 0});
    }
}

void Horse_View_3::Tool_End()
{
    // The shoe's slot may be blinking as a hint and has to be settled. The screw holes are only
    // pointed at, so that step needs nothing extra.
    if (Tool_Index == Shoe)
        Settle_Slot(Shoe_Slot, false);
    else if (Tool_Index == Hammer)
        Return_Hammer("HRS_Hammer.png");
    Editing::Tool_End();
}

void Horse_View_3::View_Done()
{
    Next_View(Horse_View_4::createScene);
}

// ---- The work

void Horse_View_3::Shoe_Action()
{
    if (!Is_Over(Shoe_Slot, 50))
        return Miss(Hint_Delay);
    BridgeClass::Vibrate(30);
    Fit(Shoe_Slot, Shoe_Slot->position());
    Praise_Step();
}

void Horse_View_3::Screw_Action()
{
    // A screw may go in whichever free hole it is dropped on, whatever its own number. Is_Over
    // refuses a hole that is Tag_Done, so no hole takes two.
    for (std::size_t index = 0; index < Screw_Hole.size(); ++index) {
        Sprite* hole = Screw_Hole[index];
        if (!Is_Over(hole, Holes[index].Reach))
            continue;
        ++Screws_Placed;
        hole->setOpacity(255);
        Fit(hole, hole->position());
        return Complete_Check();
    }
    Miss(Hint_Delay);
}

void Horse_View_3::Complete_Check()
{
    // With three holes, the first and second screws bring another hint and the third ends the
    // step.
    if (Screws_Placed < Screw_Hole.size())
        return Hint_After(0.5f);
    Finish_Step(1);
}

void Horse_View_3::Use_Hammer()
{
    // The first touch on the icon takes the hammer in hand. Later taps strike with it, if
    // Taps_Hammer agrees.
    if (Can_Pick(Hammer_Icon)) {
        Take_Hammer("HRS_Hammer.png");
    } else if (Taps_Hammer()) {
        Tool_Sprite->run(sequence(Blow("HRS_Screw_2.png"), Blow("HRS_Screw_3.png")));
        // Runs on the scene beside the hammer's own two blows. Two rounds of sparks, 0.25 s apart,
        // take half a second before the screw is counted as done.
        run(sequence(repeat(2, sequence(Sparks(), delay(0.25f))), call([this] { Finish_Target(Screw_Hole.size()); })));
    }
}

} // namespace plimbury
