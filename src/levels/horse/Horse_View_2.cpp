/*
 * Lets the player carry five things from a row to their pegs, in a single working step.
 * Picks_One_Of stores the index of the touched thumb in Picked_Item, and dragging, blinking and
 * placing all use that index. So the thumbs, outlines and hanging things must stay in the same
 * order. A release off the peg counts as a miss, and the fifth thing placed ends the step.
 */
#include "levels/horse/Horse_View_2.h"

#include "levels/common/Slots.h"
#include "levels/horse/Horse_View_3.h"

namespace plimbury {
namespace {

struct Peg {
    Vec2 At, Anchor;
};

// An anchor height of 1 is the top edge, so each thing hangs from its peg and swings about it.
constexpr Peg Pegs[] = {{{410, 510}, {0.65, 1}},
                        {{203, 510}, {0.5, 1}},
                        {{730, 510}, {0.25, 1}},
                        {{576, 510}, {0.5, 1}},
                        {{942, 510}, {0.5, 1}}};
constexpr Vec2 In_The_Row[] = {{150, 94}, {325, 94}, {505, 94}, {715, 94}, {950, 94}};
constexpr Vec2 Peg_To_Middle{0, -100};
constexpr float Thing_Scale = 0.5f;

} // namespace

Horse_View_2::Horse_View_2() : Stable_View({.Background = "HRS_BG2.png", .Direction = 3, .Tool_Index = Start})
{
    for (int number = 1; const Peg& peg : Pegs) {
        Placement hanging{.at = peg.At, .scale = Thing_Scale, .anchor = peg.Anchor};
        Item_Outline.push_back(addSprite(Numbered("HRS_Shadow2_", number), hanging));
        hanging.hidden = true;
        Hanging_Item.push_back(addSprite(Numbered("HRS_SetPart2_", number++), hanging));
    }
    // Scale 0 keeps the thumbs out of sight until Pop_In grows them.
    Item_Thumb = Add_Series(this, "HRS_Thumb2_", In_The_Row, {.scale = 0});
    Add_Bar_And_Tool({0.8, 0.8});
    Begin(0.1f);
}

void Horse_View_2::Open_Step()
{
    if (Tool_Index == Hanging) {
        Pop_In(Item_Thumb, Thing_Scale);
        // Five thumbs at 0.24 s each take 1.2 s to arrive, so the hint waits for the last.
        Hint_After(1.5f);
    } else if (Tool_Index == End) {
        End_After(1.5f);
    }
}

void Horse_View_2::Show_Step_Hint()
{
    Show_Way(Item_Thumb, Hanging_Item, Peg_To_Middle);
}

void Horse_View_2::Show_Tool_Hint()
{
    Blink(Hanging_Item[Picked_Item]);
}

void Horse_View_2::On_Pick()
{
    if (Picks_One_Of(Item_Thumb))
        Click_Common_Action(Item_Thumb[Picked_Item], {Picked_Picture("HRS_SetPart2_"), {0.5, 0.5}, Thing_Scale});
}

void Horse_View_2::SetPart_Action()
{
    Sprite* item = Hanging_Item[Picked_Item];
    if (!Is_Over(item, 50))
        return Miss(Hint_Delay);

    BridgeClass::Vibrate(30);
    Item_Outline[Picked_Item]->hide();
    // The slot's position is the peg itself, so the stars are moved 100 down to burst over the
    // thing.
    Fit(item, item->position() + Peg_To_Middle);
    item->run(sequence(Squash(Thing_Scale), Swing(1, -5, 5)));
    if (++Items_Placed < Hanging_Item.size())
        return Hint_After(0.51f);
    Praise_Step();
}

void Horse_View_2::Tool_End()
{
    // Picked_Item still names the thing just carried, as nothing but the next pick changes it.
    Settle_Slot(Hanging_Item[Picked_Item], false);
    Editing::Tool_End();
}

void Horse_View_2::View_Done()
{
    Next_View(Horse_View_3::createScene);
}

} // namespace plimbury
