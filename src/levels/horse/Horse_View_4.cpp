/*
 * Dresses the horse with one piece at a time. Every piece exists three times: as a thumb to carry,
 * as a guide that blinks on the horse, and as slots of the skeleton that start out transparent.
 * Placing a thumb on its guide makes the slots opaque, and Item_Index moves on to offer the next
 * piece. After the seventh the horse walks off, and View_Done ends the level.
 */
#include "levels/horse/Horse_View_4.h"

#include "levels/common/Slots.h"

namespace plimbury {
namespace {

struct Piece {
    Vec2 Guide_At;
    // Names of the skeleton's slots that appear together. The bridle has two, as it has a front
    // and a back.
    std::vector<std::string_view> Slots;
    bool Mirrored = false;
};

// In the order that they are put on: cloth, saddle, bridle and four boots.
const Piece Tack[] = {
    {{510, 286}, {"Cottton_Saddle"}},    {{507, 294}, {"Saddle"}},     {{637, 425}, {"Bridle_Front", "Bridle_Back"}},
    {{615, 137}, {"Back_Left"}},         {{565, 136}, {"Front_Left"}}, {{474, 142}, {"Back_Right"}},
    {{413, 131}, {"Front_Right"}, true},
};

constexpr Vec2 Axles[] = {{18, 17}, {81, 21}, {130, 11}, {172, 11}};

} // namespace

Horse_View_4::Horse_View_4() : Stable_View({.Background = "HRS_BG4_Back.png", .Direction = 4, .Tool_Index = Start})
{
    Add_Landscape();
    Char_Skeleton = Add_Animal(this, "Horse", "Normal", {.at = {520, 80}, .scale = {-0.6, 0.6}});
    // The horse must start undressed, so the slots of every piece in Tack are made transparent
    // before the scene begins.
    Hide_Slote();

    // Guides and thumbs are built from the same pictures in the order of Tack, so one index fits
    // both lists and the table.
    const auto addPieces = [this](Sprites& sprites, auto place) {
        for (int number = 1; const Piece& piece : Tack)
            sprites.push_back(
                addSprite(Numbered("HRS4_Thumb_", number++),
                          {.at = place(piece), .scale = Item_Scale, .flipped = piece.Mirrored, .hidden = true}));
    };
    addPieces(Tack_Guide, [](const Piece& piece) { return piece.Guide_At; });
    // The thumbs share one waiting place off to the right. They stay hidden there until their
    // turn, and Picks_One_Of passes over hidden ones.
    addPieces(Tack_Thumb, [](const Piece&) { return Vec2{Game.Max_Gap_WIDTH + 1850, 125}; });
    Add_Bar_And_Tool({0.8, 0.8});
    Begin(0.1f);
}

void Horse_View_4::Add_Landscape()
{
    Add_Mill({50, 515}, 0.3f);
    Sprite* tractor = addSprite("HRS_TractorBody.png",
                                {.at = {1050, 490}, .scale = Item_Scale, .anchor = Vec2{0.5, 0}, .rotation = 9});
    Add_Series(tractor, "HRS_Tayer_", Axles, {});
    addSprite("HRS_BG4_Front.png", {.at = Screen_Centre});
}

void Horse_View_4::Hide_Slote()
{
    for (const Piece& piece : Tack)
        Char_Skeleton->setSlotsAlpha(piece.Slots, 0);
}

void Horse_View_4::Open_Step()
{
    if (Tool_Index == Dressing)
        Offer_Piece();
    else if (Tool_Index == End)
        End_After(5.5f);
}

void Horse_View_4::Offer_Piece()
{
    Slide_In(Tack_Thumb[Item_Index], From_The_Right, 0.5f);
    Hint_After(0.51f);
}

void Horse_View_4::Show_Step_Hint()
{
    Show_Way(Tack_Thumb, Tack_Guide);
}

void Horse_View_4::Show_Tool_Hint()
{
    Blink(Tack_Guide[Picked_Item]);
}

void Horse_View_4::On_Pick()
{
    if (!Picks_One_Of(Tack_Thumb))
        return;
    Sprite* thumb = Tack_Thumb[Picked_Item];
    Click_Common_Action(thumb, {.Picture = thumb->pictureName(), .Anchor = {0.5, 0.5}, .Carry = {0, 50}});
    // The picture's name says nothing of mirroring, so the sprite in hand has to copy it from the
    // thumb.
    Tool_Sprite->setFlipped(thumb->isFlipped());
}

void Horse_View_4::SetPart_Action()
{
    Sprite* guide = Tack_Guide[Picked_Item];
    if (!Is_Over(guide, 20))
        return Miss(Hint_Delay);

    BridgeClass::Vibrate(30);
    Fit(guide, guide->position());
    // The skeleton now draws the piece itself, so the guide would only show it a second time.
    guide->hide();
    Char_Skeleton->setSlotsAlpha(Tack[Picked_Item].Slots, 1);
    if (++Item_Index == Tack_Thumb.size())
        return Walk_Off();
    Play_Random_Animation();
    Offer_Piece();
}

void Horse_View_4::Tool_End()
{
    Settle_Slot(Tack_Guide[Picked_Item], false);
    Editing::Tool_End();
}

void Horse_View_4::Play_Random_Animation()
{
    // What play returns is used as the delay before the horse goes back to its normal loop.
    schedule(&Horse_View_4::Play_Normal_Animation, Char_Skeleton->play("Happy"));
}

void Horse_View_4::Walk_Off()
{
    // The piece before the last may have left a return to "Normal" pending, which would break into
    // the walk.
    unschedule(&Horse_View_4::Play_Normal_Animation);
    Char_Skeleton->stopActions();
    Char_Skeleton->loop("Walking");
    Char_Skeleton->run(
        after(0.2f, call([this] { Effect_Id = audio::play("CCV_Cow_walk.mp3"); }), moveBy(4, {1000, 0})));
    Praise_Step({550, 280});
}

void Horse_View_4::View_Done()
{
    Game.IS_Print = true;
    Level_End();
}

} // namespace plimbury
