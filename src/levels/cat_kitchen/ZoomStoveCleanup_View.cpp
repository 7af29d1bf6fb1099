/*
 * Six kitchen things drop onto the worktop, and the player carries each one back to its place.
 * Each thing has two sprites, a fallen one to pick up and a hidden target at its proper place,
 * both built from the same table row and sharing its index. A pick stores that index and lifts the
 * thing; the release compares it with the target and either misses or puts it away. Once all six
 * are back the step finishes, and the view hands over to the next.
 */
#include "levels/cat_kitchen/ZoomStoveCleanup_View.h"

#include "levels/cat_kitchen/ZoomChimni1_Cleanup_View.h"

namespace plimbury {
namespace {

struct Utensil {
    Vec2 Lands_At;
    float Tilt;
    Vec2 Place;
    // With an anchor, Place is the point the thing hangs from: the ladle's {0.5, 1} puts the
    // middle of its top edge at {268, 493}, and Dangle turns it about there.
    std::optional<Vec2> Hangs_By = std::nullopt; // its anchor on a hook
};

// The row number ties everything together: the picture is the row plus one, so the lid in row 1
// uses number 2. Lid and the two six-place sprite arrays must follow any change here.
constexpr Utensil Utensils[] = {
    {{1002, 133}, 0, {731, 324}},                 // pot
    {{188, 175}, -35, {392, 233}},                // lid
    {{99, 275}, 70, {268, 493}, Vec2{0.5, 1}},    // ladle
    {{350, 302}, 20, {396, 492}, Vec2{0.5, 0.8}}, // turner
    {{1036, 267}, 0, {1049, 496}},                // biscuits
    {{558, 282}, 0, {776, 498}},                  // jam
};
constexpr std::size_t Lid = 1;
constexpr auto Utensil_Indices = std::views::iota(std::size_t{0}, std::size(Utensils));
constexpr Vec2 Fall{0, -800};

std::string Picture_Of(std::size_t index)
{
    return Numbered("ZSCV_Kitchen_Obj_", static_cast<int>(index) + 1);
}

Action Dangle()
{
    return Swing(1, -5, 5);
}

} // namespace

ZoomStoveCleanup_View::ZoomStoveCleanup_View()
    : Tidying_Room({.Background = "ZSCV_BG.png", .Direction = 3, .Return_Time = 0.2f})
{
    // The lid waits until the pan exists, because later siblings are drawn over earlier ones.
    for (const std::size_t index : Utensil_Indices)
        if (index != Lid)
            Add_Fallen(index);
    Add_Fittings();
    for (const std::size_t index : Utensil_Indices) {
        const Utensil& utensil = Utensils[index];
        Target_Objs[index] = addSprite(
            Picture_Of(index), {.at = utensil.Place, .scale = Item_Scale, .anchor = utensil.Hangs_By, .hidden = true});
    }
    Add_Fallen(Lid); // it leans on the pan's handle
    Add_Bar_And_Tool({0.5, 0}, 0);
    Begin(0.5f, std::nullopt);
}

void ZoomStoveCleanup_View::Add_Fallen(std::size_t index)
{
    const Utensil& utensil = Utensils[index];
    // Subtracting Fall starts the thing 800 higher, so that Enter_Effect's move lands it exactly:
    // the pot goes from y 933 to 133.
    Fallen_Objs[index] =
        addSprite(Picture_Of(index), {.at = utensil.Lands_At - Fall, .scale = Item_Scale, .rotation = utensil.Tilt});
}

void ZoomStoveCleanup_View::Add_Fittings()
{
    Cooker_Sprite = addSprite("ZSCV_Cooker.png", {{822, 199}, Item_Scale});
    Pan_Sprite = addSprite("ZSCV_Pan.png", {{315, 169}, Item_Scale});
    Wood_Sprite = addSprite("ZSCV_Wood.png", {{284, 479}, Item_Scale});
    for (const int x : {155, 272, 398})
        Hanger_Backs.push_back(addSprite("ZSCV_Hanger_back.png", {{x, 483}, Item_Scale}));
    // With z 1 the fronts cover what hangs on the hooks, while the backs stay behind it.
    for (const int x : {150, 267, 394})
        Hanger_Fronts.push_back(addSprite("ZSCV_Hanger_Front.png", {.at = {x, 486}, .scale = Item_Scale, .z = 1}));
    Hanger1_Back = addSprite("ZSCV_Hanger1_Back.png", {{919, 357}, Item_Scale});
    Hanger1_Front = addSprite("ZSCV_Hanger1_Front.png", {.at = {905, 440}, .scale = Item_Scale, .z = 1});

    Kitchen_Obj31 =
        addSprite("ZSCV_Kitchen_Obj_31.png", {.at = {152, 494}, .scale = Item_Scale, .anchor = Vec2{0.5, 1}});
    Kitchen_Obj31->run(Dangle());
    Kitchen_Obj81 = addSprite("ZSCV_Kitchen_Obj_81.png", {{909, 509}, Item_Scale});
}

void ZoomStoveCleanup_View::Enter_Effect()
{
    audio::play("Tool_Exit.mp3");
    // The waits grow by 0.2 s in table order, from 0.2 s for the pot to 1.2 s for the jam.
    for (float turn = 1; Sprite * utensil : Fallen_Objs)
        utensil->run(after(0.2f * turn++, backOut(moveBy(1, Fall))));
    Finish_Step(2);
}

void ZoomStoveCleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Tidying:
        return Hint_After(0);
    case End:
        return End_After(1);
    }
}

void ZoomStoveCleanup_View::Show_Step_Hint()
{
    for (const std::size_t index : Utensil_Indices)
        if (Is_Untouched(Target_Objs[index]))
            return ZSCV_Hand->OneWayMove(Above(Fallen_Objs[index]), Above(Target_Objs[index]));
}

void ZoomStoveCleanup_View::On_Pick()
{
    for (const std::size_t index : Utensil_Indices) {
        if (Tool_Index == Tidying && Can_Pick(Fallen_Objs[index])) {
            // The release needs the row again to know whether the thing hangs.
            Picked_Object = index;
            return Lift(Fallen_Objs[index], {.Picture = Picture_Of(index)}, Target_Objs[index]);
        }
    }
}

void ZoomStoveCleanup_View::Place_All_Objects()
{
    if (!Tool_Sprite->box().meets(Target_Slot->box()))
        return Miss(0.2f);

    Put_Away();
    if (Utensils[Picked_Object].Hangs_By)
        Target_Objs[Picked_Object]->run(after(Hop_Time, Dangle()));
    // Five or fewer placed things keep the step open; the sixth ends it.
    if (Placed_Count < Target_Objs.size())
        return Hint_After(0.2f);
    Finish_Step(0.51f);
}

void ZoomStoveCleanup_View::View_Done()
{
    Hand_Over(ZoomChimni1_Cleanup_View::createScene);
}

} // namespace plimbury
