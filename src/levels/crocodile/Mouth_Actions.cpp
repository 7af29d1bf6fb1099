/*
 * Does the work of the tools in the mouth and decides when a step is over. Paste is judged once,
 * while brush and tong work repeatedly as they move, and a germ goes at a tap. Both tong steps
 * share Tooth_In_Tong: while it is null the tong looks for a tooth, otherwise for the place to
 * deliver it. Tags on germs and teeth mark what has been dealt with, and the step finishes once
 * none are left to do.
 */
#include "levels/common/Dirt.h"
#include "levels/common/Slots.h"
#include "levels/crocodile/Crocodile_View_2.h"

namespace plimbury {
namespace {

constexpr Rect Bristles{528, 192, 130, 70};
constexpr Vec2 Mouth_Middle{548, 326};

// Seventeen strokes take the yellow off each jaw.
constexpr int Yellow_Per_Stroke = 15;
// 34 is two jaws at seventeen strokes, and 17 x 15 = 255 uses up a full opacity. Change this
// together with Yellow_Per_Stroke, or the bar fills before or after the teeth are white.
constexpr Rub_Rule Brushing{34, 0.2f, "brushing_teeth.mp3", 3.11f, 100};

} // namespace

void Crocodile_View_2::Paste_Action()
{
    if (!Probe_Meets(Bristles))
        return Miss(0.5f);

    // The drag is closed first because the sequence below moves the tool by itself.
    Close_Drag();
    BridgeClass::Vibrate(35);
    const auto squeeze = [this] { Frame_Animation_WO_SOUND(Tool_Sprite, 0, 2, 5, "COCOCD_TeethPaste_Use_", 1, 0.2f); };
    const auto finish = [this] {
        audio::play("Zorq_Happy_SFX_1.mp3");
        Brush_Paste->show();
        Star_Burst({590, 233});
        Tool_Sprite->setPicture("COCOCD_TeethPaste_Use_6.png");
        Tool_End();
        Finish_Step(1);
    };
    // The 0.8 s wait covers frames 2 to 5 at 0.2 s each, so picture 6 is set in finish after the
    // animation has run out.
    Tool_Sprite->run(sequence(moveTo(0.2f, {770, 241}), sound("tube.mp3"), call(squeeze), delay(0.8f), call(finish)));
}

void Crocodile_View_2::Brush_Action()
{
    // While the bar still rises from the last stroke nothing is scrubbed, which keeps the fading
    // in step with the bar.
    if (Is_Bar_Rising())
        return;
    // A jaw that is already white is passed over, so strokes there don't fill the bar.
    const auto jaw = std::ranges::find_if(
        Jaws, [this](const Jaw& one) { return Probe_Meets(one.Yellow->box()) && one.Yellow->opacity() > 0; });
    if (jaw != Jaws.end())
        Scrub(*jaw);

    if (!Is_Bar_Full(Brushing))
        return;
    Finish_Rub_Step(1.1f);
    audio::play("Zorq_Happy_SFX_1.mp3");
    Star_Burst(Mouth_Middle);
}

// The broken tooth fades along with its row, but only the row's result decides whether the hint
// moves on.
void Crocodile_View_2::Scrub(const Jaw& jaw)
{
    Count_Rub(Brushing, Brush_Particle);
    Brush_Paste->setOpacity(0);
    Fade_Dirt(jaw.Yellow_Broken, Yellow_Per_Stroke);
    if (Fade_Dirt(jaw.Yellow, Yellow_Per_Stroke))
        Tap_Indication();
}

// The germ is tagged before its fade ends, so a second tap during those 0.2 s finds another germ
// or none.
void Crocodile_View_2::Tap_Germ()
{
    const auto germ =
        std::ranges::find_if(Germs, [this](const Node* one) { return Is_Touched(one) && Is_Untouched(one); });
    if (germ == Germs.end())
        return;

    CCDV2_Hand->HideHand();
    audio::play("Geams_Kill.mp3");
    (*germ)->setTag(Tag_Done);
    (*germ)->run(fadeTo(0.2f, 0));
    // Germ_Particles runs parallel to Germs, so the germ's index finds its own burst.
    ParticleSystem* pop = Germ_Particles[static_cast<std::size_t>(germ - Germs.begin())];
    pop->setPosition(Touch_Pos);
    pop->restart();

    if (First_Of(Germs, Is_Untouched))
        Tool_Indication();
    else
        Finish_Step(1.1f);
}

// ---- The tong

void Crocodile_View_2::Creck_Teeth_Action()
{
    if (!Tooth_In_Tong) {
        for (Jaw& jaw : Jaws)
            if (Probe_Meets(jaw.Broken_Tooth->box()) && Is_Untouched(jaw.Broken_Tooth)) {
                audio::play("Ch_Ouch.mp3");
                return Take_Tooth(jaw, jaw.Broken_Tooth, "COCOCD_Use_Tonge_2.png");
            }
        // Taking and delivering don't happen in the same call; an empty tong ends here.
        return;
    }
    // The target is a small box near the middle of the plate, not the whole plate.
    if (!Probe_Meets(Centre_Box(Side_Plate->box(), {-10, -10}, {40, 40})))
        return;

    audio::play("Item_Put.mp3");
    Deliver_Tooth(Tooth_In_Tong->Broken_Tooth, Tooth_In_Tong->Plate_Broken);
    if (!Are_Both_Delivered(&Jaw::Broken_Tooth))
        return Tap_Indication();
    // Tag_Done on the tong is what On_Pick asks for in the New_Teeth step.
    Put_Tong_Down(Tag_Done);
}

// Each new tooth fits only its own gap.
void Crocodile_View_2::Put_NewTeeth_Action()
{
    if (!Tooth_In_Tong) {
        for (Jaw& jaw : Jaws)
            if (Probe_Meets(Unscaled_Box(this, jaw.Plate_New)) && Is_Untouched(jaw.Plate_New)) {
                audio::play("Plucker_2.mp3");
                return Take_Tooth(jaw, jaw.Plate_New, "COCOCD_Use_Tonge_3.png");
            }
        return;
    }
    // The new tooth is still hidden here, but its box already marks the gap it will fill.
    if (!Probe_Meets(Tooth_In_Tong->New_Tooth->box()))
        return;

    audio::play("Vumb_Stars_1.mp3");
    Deliver_Tooth(Tooth_In_Tong->Plate_New, Tooth_In_Tong->New_Tooth);
    if (!Are_Both_Delivered(&Jaw::Plate_New))
        return;
    audio::play("Zorq_Happy_SFX_1.mp3");
    Star_Burst(Mouth_Middle);
    Put_Tong_Down(Tag_Finished);
}

// Tooth_In_Tong has to be set before Point_At_Delivery, which reads it to find the gap.
void Crocodile_View_2::Take_Tooth(Jaw& jaw, Sprite* tooth, const char* tongPicture)
{
    BridgeClass::Vibrate(35);
    Tooth_In_Tong = &jaw;
    tooth->setTag(Tag_Done);
    tooth->hide();
    Tool_Sprite->setPicture(tongPicture);
    Point_At_Delivery();
}

// Clears Tooth_In_Tong, so the caller reads both sprites out of it beforehand and must not go
// through it afterwards.
void Crocodile_View_2::Deliver_Tooth(Sprite* tooth, Sprite* delivered)
{
    CCDV2_Hand->HideHand();
    BridgeClass::Vibrate(35);
    Tooth_In_Tong = nullptr;
    tooth->setTag(Tag_Finished);
    delivered->show();
    Tool_Sprite->setPicture(Held.Picture);
}

// The member pointer picks which tooth to check, so one test serves both tong steps.
bool Crocodile_View_2::Are_Both_Delivered(Sprite* Jaw::*tooth) const
{
    return (Bottom.*tooth)->tag() == Tag_Finished && (Top.*tooth)->tag() == Tag_Finished;
}

// Needs Tooth_In_Tong to be null already, since Tool_End does nothing while the tong is loaded.
void Crocodile_View_2::Put_Tong_Down(int tongTag)
{
    Appriciation();
    Tong_Icon->setTag(tongTag);
    Tool_End();
    Finish_Step(1.1f);
}

} // namespace plimbury
