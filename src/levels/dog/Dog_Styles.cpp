/*
 * Hangs up the fallen banner, then lets the player restyle the house and the banner from one side
 * panel. Add_Side_Panel builds both sets of choices in advance; Offer_Houses opens the first and
 * Offer_Banners replaces it with the second. Choosing a style brings up the done button, and
 * Press_Done ends either step. Opacity serves as state, going through Idle, Armed and Pressed: the
 * house step reads it from Done_Flag, the banner step from Done_Btn itself.
 */
#include "levels/dog/DogCleanup_View.h"

namespace plimbury {
namespace {

// Thumb pictures 1 to 5 are houses and 6 to 10 are banners, but the tags run from 1 to 5 in both
// sets, as the numbers of the full-size pictures do.
constexpr int Styles = 5;
constexpr Vec2 Banner_Thumb_Places[Styles] = {{155, 806}, {155, 679}, {150, 509}, {150, 273}, {155, 101}};

} // namespace

void DogCleanup_View::Tap_Banner()
{
    if (!Can_Pick(House_Banner))
        return;
    Cancel_Idling();
    Tap_Sound();
    BridgeClass::Vibrate(40);
    House_Banner->setTag(Tag_Done);
    House_Banner->setRotation(0);
    House_Banner->setPosition({334, 412});
    Tool_Done_Sound();
    Shine_Burst(House_Banner->position());
    schedule(&DogCleanup_View::Play_Random_Animation, 0.5f);
    Finish_Step(0.5f);
}

void DogCleanup_View::Add_Side_Panel()
{
    Side_Panel = addSprite("DCV_Side_Panel.png", {.at = {1541, 277}, .scale = Item_Scale});

    const float column = 6 * Sprite("DCV_Decor_Thumb_1.png").size().y;
    Style_Scroll = Side_Panel->add<ScrollView>({.at = {-3, 44}, .hidden = true}, Side_Panel->size() * Vec2{1, 0.9},
                                               column, ScrollView::Axis::Upright);
    Style_Scroll->setClipping(true);
    // Touches stay off until Offer_Houses, which Open_Step calls when the panel has slid in.
    Style_Scroll->setEnabled(false);

    const auto click = std::bind_front(&DogCleanup_View::Panel_Thumb_Click, this);
    for (int number = 1; number <= Styles; ++number) {
        // The heights fall from 1200 for number 1 to 1200 - 255 * 4 = 180 for number 5.
        House_Style_Btn.push_back(Style_Scroll->content().add<Button>({.at = {160, 1200 - 255 * (number - 1)}},
                                                                      Numbered("DCV_Decor_Thumb_", number), click));
        House_Style_Btn.back()->setTag(number);
        Banner_Style_Thumb.push_back(Side_Panel->addSprite(Numbered("DCV_Decor_Thumb_", Styles + number),
                                                           {.at = Banner_Thumb_Places[number - 1], .hidden = true}));
        Banner_Style_Thumb.back()->setTag(number);
    }
}

// ---- The house

void DogCleanup_View::Offer_Houses()
{
    Style_Scroll->setEnabled(true);
    Style_Scroll->scrollTo(1, 0.5f, ScrollView::Pace::Steady);
}

// The buttons get their touches past the gate, so they must refuse for themselves.
void DogCleanup_View::Panel_Thumb_Click(Button& sender, TouchPhase phase)
{
    // Done_Flag stays Pressed after the house step, so the style can't change once the player has
    // confirmed it.
    const bool isChoosing = Tool_Index == House_Style && Done_Flag->opacity() != Pressed && !Game.PopupOpen;
    if (phase != TouchPhase::Ended || !isChoosing || Click_Cooldown->isBusy())
        return;

    Tap_Sound();
    // The delay does nothing but keep Click_Cooldown busy, which makes the test above drop further
    // taps for 0.2 s.
    Click_Cooldown->run(delay(0.2f));
    // A pulse cut short would leave its button at an odd size, so each one is put back to 1 before
    // the new pulse.
    for (Button* button : House_Style_Btn) {
        button->stopActions();
        button->setScale(1);
    }
    // The button turns visible as soon as its flight begins, so a second choice made meanwhile
    // doesn't launch it again.
    if (!Done_Btn->isVisible())
        Fly_Done_Btn_In();
    Tool_Done_Sound();
    sender.run(Pulse(0.1f, 0.9f, 1));
    Burst("DCV_House_Change_Particle.plist", House_Sprite->position());
    House_Sprite->setPicture(Numbered("DCV_House_", sender.tag()));
    Play_Random_Animation();
}

void DogCleanup_View::Fly_Done_Btn_In()
{
    const auto arrive = [this] {
        Scale_In_out(Done_Btn, 0.5f, endless);
        // Armed only on arrival, after 0.5 + 0.5 = 1 s; until then Tap_House_Picker ignores the
        // button.
        Done_Flag->setOpacity(Armed);
    };
    Done_Btn->setOpacity(Armed);
    Done_Btn->show();
    Done_Btn->run(sequence(scaleTo(0.5f, Item_Scale), moveTo(0.5f, DCV_STN->Setting_Btn_Position() - Vec2{0, 100}),
                           call(arrive)));
}

void DogCleanup_View::Tap_House_Picker()
{
    if (!Is_Touched(Done_Btn) || Done_Flag->opacity() != Armed)
        return;
    Cancel_Idling();
    // Set before the button's closing animation, so that neither a second tap nor another thumb
    // counts while it plays.
    Done_Flag->setOpacity(Pressed);
    Press_Done();
}

// ---- The banner

void DogCleanup_View::Offer_Banners()
{
    Style_Scroll->hide();
    Style_Scroll->setEnabled(false);
    for (Sprite* thumb : Banner_Style_Thumb)
        thumb->show();
}

void DogCleanup_View::Tap_Banner_Picker()
{
    // This comes before the thumbs are looked at, so a confirmed banner can't be swapped during
    // the closing animation.
    if (Done_Btn->opacity() == Pressed)
        return;
    if (Is_Touched(Done_Btn) && Done_Btn->opacity() == Armed) {
        Done_Btn->setOpacity(Pressed);
        return Press_Done();
    }
    // A thumb that is still pulsing is busy and doesn't take another tap.
    const auto isChosen = [this](const Sprite* thumb) {
        return Is_Touched(thumb) && thumb->isVisible() && !thumb->isBusy();
    };
    if (Sprite* thumb = First_Of(Banner_Style_Thumb, isChosen))
        Choose_Banner(thumb);
}

void DogCleanup_View::Choose_Banner(Sprite* thumb)
{
    Cancel_Idling();
    Done_Btn->setOpacity(Armed);
    // The button only has to be shown: Press_Done hid it where the house step had flown it.
    if (!Done_Btn->isVisible()) {
        Done_Btn->show();
        Scale_In_out(Done_Btn, 0, endless);
    }
    Tool_Done_Sound();
    thumb->run(Pulse(0.1f, 0.9f, 1));
    Burst("DCV_Banner_Particle.plist", House_Banner->position());
    Play_Random_Animation();
    House_Banner->setPicture(Numbered("DCV_House_Banner_", thumb->tag()));
}

void DogCleanup_View::Press_Done()
{
    const auto finish = [this] {
        if (Tool_Index == Banner_Style)
            audio::play("DCV_Puppy_Happy1.mp3");
        // Back to Idle, so in the banner step the button refuses taps until Choose_Banner arms it.
        Done_Btn->setOpacity(Idle);
        Finish_Step(0.5f);
    };
    // Ends the endless swelling from Scale_In_out, which would otherwise fight the pulse over the
    // scale.
    Done_Btn->stopActions();
    Done_Btn->setScale(Item_Scale);
    Done_Btn->run(sequence(Pulse(0.1f, Item_Scale - 0.1f, Item_Scale), engine::hide(), call(finish)));
}

} // namespace plimbury
