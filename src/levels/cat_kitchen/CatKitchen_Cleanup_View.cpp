/*
 * Serves as the hub for three cleaning rooms. Visit takes a tapped hot spot through a chain of
 * timed actions: it opens the room on top, then calls the matching clean-up, which swaps the dirty
 * pictures and lets the cat celebrate. The hot spot's tag says whether it has been tapped, and its
 * running actions whether that visit is still going on; Is_Gate_Shut reads both, Celebrate the tag
 * alone. When no hot spot is untouched, Celebrate finishes the step.
 */
#include "levels/cat_kitchen/CatKitchen_Cleanup_View.h"

#include "levels/cat_kitchen/ZoomStoveCleanup_View.h"
#include "levels/cat_kitchen/ZoomTable_Cleanup_View.h"
#include "levels/cat_kitchen/ZoomWashing_View.h"

namespace plimbury {

CatKitchen_Cleanup_View::CatKitchen_Cleanup_View()
    : Editing({.Background = "CKCV_BG.png", .IS_Print = true, .Doors = true})
{
    Kitchen_Desk_Sprite = addSprite("CKCV_Kitchen_Desk_1.png", {.at = {753, 340}});
    Stem_Sprite = addSprite("CKCV_Stem1.png", {.at = {815, 576}});
    Hanger1_Sprite = addSprite("CKCV_Hanger_1_1.png", {.at = {702, 571}});
    Hanger2_Sprite = addSprite("CKCV_Hanger_2_1.png", {.at = {1004, 482}});
    Cupbord_Sprite = addSprite("CKCV_Cupbord1.png", {.at = {437, 523}});
    Dining_Table_Sprite = addSprite("CKCV_Dining_Table2.png", {.at = {361, 129}});
    Hot_Spot1 = Add_Hot_Spot(1, {258, 263});
    Hot_Spot2 = Add_Hot_Spot(2, {409, 435});
    Hot_Spot3 = Add_Hot_Spot(3, {724, 480});
    Char_Skeleton = Add_Animal(this, "Cat", "Normal", {.at = {923, 69}, .scale = Item_Scale - 0.3f});

    Add_Bar_And_Tool({0.5, 0}, 0);
    Begin();
    Play_Animation();
}

Sprite* CatKitchen_Cleanup_View::Add_Hot_Spot(int number, Vec2 position)
{
    Sprite* hotSpot = addSprite(Numbered("CKCV_Btn", number), {.at = position});
    hotSpot->run(Swing(0.2f, -10, 10));
    return hotSpot;
}

void CatKitchen_Cleanup_View::Play_Animation()
{
    constexpr const char* idleClips[] = {"Eyes_Moving", "Angry", "Normal"};
    // Keeps itself going: play returns the clip's length, after which the next random clip is due.
    // The 3 must match the number of clips.
    schedule(&CatKitchen_Cleanup_View::Play_Animation, Char_Skeleton->play(idleClips[random::below(3)]));
}

void CatKitchen_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Choosing:
        return Hint_After(0.51f);
    case End:
        return End_After(1);
    }
}

// One room at a time: a tapped hot spot stays busy until its place has turned clean.
bool CatKitchen_Cleanup_View::Is_Gate_Shut() const
{
    // The tag test matters because a fresh hot spot is busy too, with its rocking; without it that
    // alone would shut the gate.
    return std::ranges::any_of(std::array{Hot_Spot1, Hot_Spot2, Hot_Spot3},
                               [](const Sprite* hotSpot) { return !Is_Untouched(hotSpot) && hotSpot->isBusy(); });
}

void CatKitchen_Cleanup_View::On_Pick()
{
    const auto isTapped = [this](const Sprite* hotSpot) { return Is_Touched(hotSpot) && Is_Untouched(hotSpot); };
    if (isTapped(Hot_Spot1))
        Visit(Hot_Spot1, ZoomTable_Cleanup_View::createScene, &CatKitchen_Cleanup_View::Clean_Table);
    else if (isTapped(Hot_Spot2))
        Visit(Hot_Spot2, ZoomWashing_View::createScene, &CatKitchen_Cleanup_View::Clean_Cupboard);
    else if (isTapped(Hot_Spot3))
        Visit(Hot_Spot3, ZoomStoveCleanup_View::createScene, &CatKitchen_Cleanup_View::Clean_Stove);
}

// The clean-up falls within the room's fade; without a fade it waits, paused, for the player's return.
void CatKitchen_Cleanup_View::Visit(Sprite* hotSpot, Scene_Maker firstRoom, Clean_Up cleanUp)
{
    Tap_Sound();
    // The idle clips stop here, or one could cut into the cat's jump.
    unschedule(&CatKitchen_Cleanup_View::Play_Animation);

    hotSpot->setTag(Tag_Done);
    hotSpot->stopActions();
    hotSpot->setRotation(0);
    hotSpot->run(sequence(Pulse(0.1f, 0.9f, {1, 0}), engine::hide()));
    // Apart from the pulse that hides the button, this sequence keeps it busy to the end: the room
    // opens at 0.2 s and the clean-up runs at 0.2 + 0.7 = 0.9 s.
    hotSpot->run(after(0.2f, call([this, firstRoom] { Push_Close_Up(firstRoom); }), delay(0.7f),
                       call([this, cleanUp] { (this->*cleanUp)(); })));
}

void CatKitchen_Cleanup_View::Clean_Table()
{
    Dining_Table_Sprite->setPicture("CKCV_Dining_Table1.png");
    Celebrate(Dining_Table_Sprite, [this] { Play_Animation(); });
}

void CatKitchen_Cleanup_View::Clean_Cupboard()
{
    Cupbord_Sprite->setPicture("CKCV_Cupbord2.png");
    Celebrate(Cupbord_Sprite, [this] { Play_Animation(); });
}

void CatKitchen_Cleanup_View::Clean_Stove()
{
    Stem_Sprite->setPicture("CKCV_Stem2.png");
    Kitchen_Desk_Sprite->setPicture("CKCV_Kitchen_Desk_2.png");
    Hanger1_Sprite->setPicture("CKCV_Hanger_1_2.png");
    Hanger2_Sprite->setPicture("CKCV_Hanger_2_2.png");
    Celebrate(Kitchen_Desk_Sprite, [this] { Char_Skeleton->play("Normal"); });
}

void CatKitchen_Cleanup_View::Celebrate(const Sprite* cleanPlace, std::function<void()> next)
{
    // The wait is the length of the jump, as returned by play, so it follows the clip if that
    // changes.
    Char_Skeleton->run(after(Char_Skeleton->play("Jump"), call(std::move(next))));
    Tool_Done_Sound();
    Star_Burst(cleanPlace->position());
    // Tapped is enough, because the gate lets one visit run at a time: with none untouched, this
    // is the last celebration.
    if (std::ranges::none_of(std::array{Hot_Spot1, Hot_Spot2, Hot_Spot3}, Is_Untouched))
        Finish_Step(1);
}

} // namespace plimbury
