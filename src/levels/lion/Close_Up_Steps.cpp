/*
 * Builds the close-up of the lion and drives it through its steps, with Tool_Index choosing the
 * case in each switch. Open_Step clears away the last tools and slides in the next; the hints,
 * On_Pick, On_Drag and On_Release then serve the step that is open and pass the player's input to
 * its action. Shampoo acts on release, the other tools while they are dragged. Clearing_Up,
 * Healing and Jumping need no tool and lead on by themselves.
 */
#include "levels/common/Tools.h"
#include "levels/lion/Lion_Coat.h"
#include "levels/lion/ZoomLionCleanup_View.h"

namespace plimbury {
namespace {

// Tools wait 800 to the side of their places: the board at x -544 comes to rest at 256, the shower
// at 1672 comes to 872.
constexpr Vec2 Leftwards{-800, 0}, Rightwards{800, 0};
constexpr Vec2 Over_Forelock{561, 484}, Over_Face{560, 434};
// In the plate's own units, one place for each of the seven splinters. A shorter list would leave
// Lay_Splinter reading past the end of Plate_Splinters.
constexpr Vec2 Splinters_On_Plate[] = {{217, 185}, {222, 120}, {122, 166}, {139, 116},
                                       {179, 158}, {186, 211}, {192, 93}};

constexpr float Drop_Scale = 1.3f;
constexpr Foam_Look Shampoo_Foam{.Picture = "ZLCV_Soap_Bubbles.png",
                                 .Scale = 1,
                                 .Scale_Spread = 0.5f,
                                 .Least_Turn = 1,
                                 .Most_Turn = 360,
                                 .Swell = 0.1f,
                                 .Swell_Time = 1};

Grip By_The_Middle(const char* picture)
{
    return {.Picture = picture, .Anchor = {0.5, 0.5}};
}

} // namespace

// ---- The scene

ZoomLionCleanup_View::ZoomLionCleanup_View() : Editing({.Background = "ZLCV_BG.png", .Rearm_Delay = 0.5f})
{
    Tree_Sprite = addSprite("ZLCV_Tree.png", {.at = {871, 311}});
    Add_Lion();
    Add_Tool_Icons();

    Add_Bar_And_Tool({0.5, 0.5});
    Shower_Emitter = Add_Tool_Emitter("ZLCV_SHOWER_PARTICLE.plist", {493, 1285});
    Bubble_Emitter = Add_Sponge_Bubbles(*this);
    Dim_Sprite = addSprite("Black_Screen.png", {.at = Screen_Centre, .scale = 1.5f, .z = 2, .opacity = 0});
    Clock_Sprite = add<Alarm_Clock>({.at = Screen_Centre, .z = 2, .hidden = true});
    // The raw pointers have no initial value, so Begin comes last, once all of them are set.
    Begin();
}

void ZoomLionCleanup_View::Add_Lion()
{
    Char_Skeleton = Add_Animal(this, "Lion", "Sad", {.at = {560, 72}, .scale = Item_Scale});
    // These boxes stay hidden and mark where a splinter can be caught; what is seen is a slot of
    // the skeleton. Their order gives the index shared with Cream_Sprites and Lion_Splinters.
    // Pictures count from 1, indices from 0.
    for (int number = 1; const Vec2 at : Lion_Splinter_Spots)
        Splinter_Boxes.push_back(
            Char_Skeleton->addSprite(Numbered("ZLCV_Wood_", number++), {.at = at, .hidden = true}));
    // The inverse scale cancels the Item_Scale that a dab inherits from the skeleton, so that it
    // is seen at scale 1.
    for (const Vec2 at : Lion_Cream_Spots)
        Cream_Sprites.push_back(
            Char_Skeleton->addSprite("ZLCV_Tube_Body.png", {.at = at, .scale = 1 / Item_Scale, .hidden = true}));
    Shampoo_Body = Char_Skeleton->addSprite("ZLCV_Shampoo_Drop_Body.png", {.at = {-5, 607}, .scale = 0});
    Coat.Add_Drops(
        Char_Skeleton, Lion_Drops, [] { return Drip_At_Scale(Drop_Scale); }, "ZLCV_WaterDrop.png", Drop_Scale);
    Coat.Add_Foam(Char_Skeleton, Lion_Foam_Spots, Shampoo_Foam);
}

void ZoomLionCleanup_View::Add_Tool_Icons()
{
    Tool_Board = addSprite("LCV_Wood_Plate_Thumb.png", {.at = {-544, 167}, .scale = Item_Scale});
    Shampoo_Icon = addSprite("ZLCV_Shampoo_Thumb.png", {.at = {-574, 293}, .scale = Item_Scale});
    Sponge_Icon = addSprite("ZLCV_Spong_Thumb.png", {.at = {-570, 228}, .scale = Item_Scale});
    Towel_Icon = addSprite("ZLCV_Towel_Thumb.png", {.at = {-570, 226}, .scale = Item_Scale});
    Shower_Icon = Add_Icon(Lion_Shower_Grip, {1672, 153});
    Tube_Icon = addSprite(Tube_Grip.Picture, {.at = {-570, 214}, .scale = Item_Scale, .rotation = 40});
    Splinter_Plate = addSprite("ZLCV_Plate.png", {.at = {-632, 205}, .scale = Item_Scale});
    // Children of the plate, so they travel with it when it slides in and out.
    for (const Vec2 at : Splinters_On_Plate)
        Plate_Splinters.push_back(Splinter_Plate->addSprite("ZLCV_Wood.png", {.at = at, .hidden = true}));
    Plucker_Icon = addSprite(Plucker_Grip.Picture, {.at = {-507, 238}, .scale = Item_Scale});
}

void ZoomLionCleanup_View::Play_Happy_Animation()
{
    // The value that play returns serves as the delay before the sad loop takes over again.
    schedule(&ZoomLionCleanup_View::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

// ---- From step to step

void ZoomLionCleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Shampoo:
        // Nothing has to leave before the first step, so the board comes at once. Later steps use
        // the default wait of 1.1 s, which lets the same board finish its 1 s slide out before it
        // comes back.
        return Bring_Board({Shampoo_Icon}, 0);
    case Sponge:
        Clear_Board({Shampoo_Icon});
        return Bring_Board({Sponge_Icon});
    case Shower:
        Clear_Board({Sponge_Icon});
        Slide_In(Shower_Icon, Leftwards, 1, 1.1f);
        return Hint_After(2.2f);
    case Towel:
        // The shower leaves to the right, the side it came from. The board has been away since the
        // shower step opened, so there is none to clear.
        Slide_Out(Shower_Icon, Rightwards, 1);
        return Bring_Board({Towel_Icon});
    case Plucking:
        Clear_Board({Towel_Icon});
        return Bring_Board({Splinter_Plate, Plucker_Icon});
    case Cream:
        Clear_Board({Splinter_Plate, Plucker_Icon});
        return Bring_Board({Tube_Icon});
    case Clearing_Up:
        // A step without work: it gives the board time to leave before the healing dims the scene.
        Clear_Board({Tube_Icon});
        return Finish_Step(1.1f);
    case Healing:
        return Wait_For_Healing();
    case Jumping:
        Char_Skeleton->loop("Jump");
        return Finish_Step(4);
    case End:
        Char_Skeleton->loop("Happy");
        return End_After(1);
    }
}

// Only the board is heard; its tools ride along.
void ZoomLionCleanup_View::Bring_Board(std::initializer_list<Node*> tools, float wait)
{
    Slide_In(Tool_Board, Rightwards, 1, wait);
    // The wait, distance and length match the board's slide; change one of them alone and the
    // tools no longer ride on the board.
    for (Node* tool : tools)
        tool->run(after(wait, engine::show(), backOut(moveBy(1, Rightwards))));
    Hint_After(wait + 1.1f);
}

void ZoomLionCleanup_View::Clear_Board(std::initializer_list<Node*> tools)
{
    Slide_Out(Tool_Board, Leftwards, 1);
    for (Node* tool : tools)
        Slide_Out(tool, Leftwards, 1);
}

void ZoomLionCleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Shampoo:
        return ZLCV_Hand->OneWayMove(Above(Shampoo_Icon), Over_Forelock);
    case Sponge:
        return ZLCV_Hand->OneWayMove(Above(Sponge_Icon), Over_Face);
    case Shower:
        return ZLCV_Hand->OneWayMove(Above(Shower_Icon), Over_Face);
    case Towel:
        return ZLCV_Hand->OneWayMove(Above(Towel_Icon), Over_Face);
    case Plucking:
    case Cream:
        // Next_Spot is null once the last splinter or sore is dealt with, and then no hint is
        // given.
        if (const Sprite* spot = Next_Spot())
            ZLCV_Hand->OneWayMove(Above(Tool_Index == Plucking ? Plucker_Icon : Tube_Icon), Above(spot));
        return;
    }
}

void ZoomLionCleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Shampoo:
        return ZLCV_Hand->TapEffect(Over_Forelock);
    case Sponge:
    case Shower:
    case Towel:
        return ZLCV_Hand->TowWayMove({511, 249}, {612, 247});
    case Plucking:
    case Cream:
        // The spot is a child of the skeleton, so its place is converted to the view's coordinates
        // for the hand.
        if (const Sprite* spot = Next_Spot())
            ZLCV_Hand->Round1Indi1(spot->positionIn(*this), 0, 1);
        return;
    }
}

const Sprite* ZoomLionCleanup_View::Next_Spot() const
{
    if (Tool_Index == Plucking)
        return First_Of(Splinter_Boxes, Is_Untouched);
    // A sore is ready for cream when its box is Tag_Done. With boxes 0 and 1 at Tag_Finished and
    // box 2 at Tag_Done, the result is Cream_Sprites[2].
    const auto sore = std::ranges::find(Splinter_Boxes, Tag_Done, &Node::tag);
    return sore == Splinter_Boxes.end() ? nullptr : Cream_Sprites[sore - Splinter_Boxes.begin()];
}

void ZoomLionCleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Shampoo:
        if (Can_Pick(Shampoo_Icon))
            Click_Common_Action(Shampoo_Icon, By_The_Middle("ZLCV_Use_Shmpoo_1.png"));
        return;
    case Sponge:
        if (Picks_Rub_Tool(Sponge_Icon))
            Click_Common_Action(Sponge_Icon, By_The_Middle("ZLCV_Spong_Thumb.png"));
        return;
    case Shower:
        return Pick_Shower(*this, Shower_Icon, Shower_Emitter, Lion_Shower_Grip);
    case Towel:
        if (Picks_Rub_Tool(Towel_Icon))
            Click_Common_Action(Towel_Icon, By_The_Middle("ZLCV_Towel_Thumb.png"));
        return;
    case Plucking:
        if (Can_Pick(Plucker_Icon))
            Click_Common_Action(Plucker_Icon, Plucker_Grip);
        return;
    case Cream:
        if (Can_Pick(Tube_Icon))
            Click_Common_Action(Tube_Icon, Tube_Grip);
        return;
    }
}

void ZoomLionCleanup_View::On_Drag()
{
    // Shampoo has no case because it works on release.
    switch (Tool_Index) {
    case Sponge:
        return SpongeRub_Action();
    case Shower:
        return Shower_Action();
    case Towel:
        return Towel_Action();
    case Plucking:
        return Wood_Pluck_Action();
    case Cream:
        return Tube_Action();
    }
}

void ZoomLionCleanup_View::On_Release()
{
    // Shampoo_Action ends the drag itself, by a pour or a miss, so the common release below must
    // not run as well.
    if (Tool_Index == Shampoo)
        return Shampoo_Action();
    // The tube's flight home would cut a squeeze short. Finishing it first may end the step.
    if (Squeezed_Cream)
        Finish_Squeeze();
    // Asked after Finish_Squeeze, which has already run Tool_End if that was the last sore.
    if (Is_Dragging)
        Editing::On_Release();
}

// The plucker stays in hand until its splinter is on the plate.
void ZoomLionCleanup_View::Tool_End()
{
    if (Splinter_Carried)
        return;
    Shower_Emitter->stop();
    Editing::Tool_End();
}

void ZoomLionCleanup_View::View_Done()
{
    if (ZLCV_STN->Is_Leaving())
        return;
    ZLCV_STN->Icon_Hide();
    Game.IS_Print = true;
    Particle(this, {568, 690}, 0.2f, true, 10);
    // Asked again after the 2 s wait, because the player may have begun to leave in the meantime.
    run(after(2, call([this] {
                  if (!ZLCV_STN->Is_Leaving())
                      ZLCV_STN->Level_Complete_Call();
              })));
}

} // namespace plimbury
