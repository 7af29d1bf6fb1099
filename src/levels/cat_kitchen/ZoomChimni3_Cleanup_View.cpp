/*
 * Runs four work steps, Refitting, Drying, Soaping and Wiping, with one shared Tool_Sprite
 * standing for whatever is held. Refitting and Soaping are decided on release, by Cap_Place_Action
 * and Shampoo_Action, while Drying and Wiping advance with the moves of a drag through Rub_Stains.
 * The visible stains and their hidden counters are parallel lists with the same indices: drying
 * thins the counters and swaps the pictures of the stains, and wiping then thins the stains
 * themselves. Tool_End is overridden so that the dryer's particles stop when the tool is given up.
 */
#include "levels/cat_kitchen/ZoomChimni3_Cleanup_View.h"

#include "levels/cat_kitchen/Chimney.h"
#include "levels/common/Dirt.h"
#include "levels/common/Tools.h"

namespace plimbury {
namespace {

constexpr Vec2 Upwards{0, 500}, Leftwards{-500, 0};
constexpr Vec2 Hint_On_Slot{607, 238}, Hint_On_Hood{553, 408}, Foam_On_Towel{133, 354};

const Grip Clean_Cap_Grip{.Picture = "ZCCV1_Cap_Back1.png"};
const Grip Shampoo_Grip{.Picture = "ZCCV1_Shampoo_1.png", .Anchor = {0.5, 0.5}};
const Grip Hood_Towel_Grip{.Picture = "ZCCV1_Towel_Thumb.png", .Anchor = {0.5, 0.5}};

// Each of the four stains takes 17 moves.
constexpr int Fade_Per_Move = 15, Damp_Opacity = 150, Dry_Opacity = 75;
// Four stains at 17 moves make 68, where 17 is 255 / 15. A change to Fade_Per_Move or to the
// number of stains needs new Moves here and below, or the bar and the last stain no longer finish
// together.
constexpr Rub_Rule Drying_Rub{.Moves = 68, .Fill_Time = 0.1f, .Full = 100};
constexpr Rub_Rule Wiping_Rub{
    .Moves = 68, .Fill_Time = 0.1f, .Sound = "Broom_Sfx.mp3", .Sound_Time = 0.76f, .Full = 100};

} // namespace

ZoomChimni3_Cleanup_View::ZoomChimni3_Cleanup_View() : Editing({.Background = "ZCCV1_BG.png", .Return_Time = 0.2f})
{
    Add_Hood();
    Add_Tools();
    Begin();
}

void ZoomChimni3_Cleanup_View::Add_Hood()
{
    Chimni_Shadow_Sprite = addSprite("ZCCV1_Chimni_Shadow.png", Hood_Placement);
    // Lies between shadow and front, so the refitted cap appears behind the front of the hood. It
    // stays hidden until then, but its box already marks the target.
    Cap_Slot_Sprite = addSprite(Clean_Cap_Grip.Picture, {.at = {567, 242}, .scale = Item_Scale, .hidden = true});
    Chimni_Front_Sprite = addSprite("ZCCV1_Chimni_Front.png", Hood_Placement);
    Hood_Stain_Sprites = Add_Stains(this);
    // A second set from the same builder, so an index names the same stain in both lists.
    Stain_Counter_Sprites = Add_Stains(this);
    for (Sprite* counter : Stain_Counter_Sprites)
        counter->hide();
}

void ZoomChimni3_Cleanup_View::Add_Tools()
{
    Cat_Hand_Sprite = addSprite("ZWV_Cat_Hand.png", {{864, -520}, Item_Scale});
    Cap_Sprite = addSprite(Clean_Cap_Grip.Picture, {{588, -413}, Item_Scale});
    Dryer_Icon = Add_Icon(Dryer_Grip, {1030, -445});
    Shampoo_Icon = Add_Icon(Shampoo_Grip, {1548, 122});
    Towel_Icon = Add_Icon(Hood_Towel_Grip, {663, -398});
    Towel_Foam_Sprite = Towel_Icon->addSprite("ZCCV1_Towel_Drop.png", {.at = Foam_On_Towel, .scale = 0});

    Add_Bar_And_Tool({0.5, 0.5});
    // A child of the shared tool, so it stays hidden until the towel is picked up; otherwise foam
    // would show on the cap and the dryer.
    Tool_Towel_Foam_Sprite = Tool_Sprite->addSprite("ZCCV1_Towel_Drop.png", {.at = Foam_On_Towel, .hidden = true});
    Dryer_Particle = Add_Tool_Emitter("ZCCV1_Drayer_Particle.plist", {36, 832});
    Towel_Particle = Add_Emitter(Tool_Sprite, "ZCCV1_Towel_Particle.plist", {.at = {138, 277}, .scale = 1.3f, .z = -1});
}

// ---- From step to step

void ZoomChimni3_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Refitting:
        Slide_In(Cat_Hand_Sprite, Upwards, 0.5f);
        Cap_Sprite->run(backOut(moveBy(0.5f, Upwards)));
        return Hint_After(0.51f);
    case Drying:
        Slide_Out(Cat_Hand_Sprite, -Upwards, 0.5f);
        Slide_In(Dryer_Icon, Upwards, 0.5f, 0.51f);
        return Hint_After(1.2f);
    case Soaping:
        Slide_Out(Dryer_Icon, -Upwards, 0.5f);
        // The paw has been out of sight since Drying began, so it can be moved sideways here to
        // come up with the towel.
        Cat_Hand_Sprite->setPosition({704, -500});
        Slide_In(Cat_Hand_Sprite, Upwards, 0.5f, 0.51f);
        Towel_Icon->run(after(0.51f, backOut(moveBy(0.5f, Upwards))));
        Shampoo_Icon->run(after(0.51f, backOut(moveBy(0.5f, Leftwards))));
        return Hint_After(1.2f);
    case Wiping:
        Slide_Out(Shampoo_Icon, -Leftwards, 0.5f);
        // The towel has been in place since Soaping, so the hint need not wait.
        return Hint_After(0);
    case End:
        Slide_Out(Cat_Hand_Sprite, -Upwards, 0.5f);
        Slide_Out(Towel_Icon, -Upwards, 0.5f);
        return End_After(1.5f);
    }
}

void ZoomChimni3_Cleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Refitting:
        return ZCCV3_Hand->OneWayMove(Above(Cap_Sprite), Hint_On_Slot);
    case Drying:
        return ZCCV3_Hand->OneWayMove(Above(Dryer_Icon), Hint_On_Hood);
    case Soaping:
        return ZCCV3_Hand->OneWayMove(Above(Shampoo_Icon), Above(Towel_Icon));
    case Wiping:
        return ZCCV3_Hand->OneWayMove(Above(Towel_Icon), Hint_On_Hood);
    }
}

void ZoomChimni3_Cleanup_View::Show_Tool_Hint()
{
    if (Tool_Index == Refitting)
        return ZCCV3_Hand->TapEffect(Hint_On_Slot);
    if (Tool_Index == Soaping)
        return ZCCV3_Hand->TapEffect(Above(Towel_Icon));
    // Drying changes the pictures of the visible stains but not their opacity, so its progress has
    // to be read from the counters.
    if (const Sprite* stain = First_Of(Tool_Index == Drying ? Stain_Counter_Sprites : Hood_Stain_Sprites, Is_Untouched))
        ZCCV3_Hand->TapEffect(Above(stain));
}

void ZoomChimni3_Cleanup_View::On_Pick()
{
    if (Tool_Index == Refitting && Can_Pick(Cap_Sprite)) {
        Click_Common_Action(Cap_Sprite, Clean_Cap_Grip);
    } else if (Tool_Index == Drying && Picks_Rub_Tool(Dryer_Icon)) {
        Switch_On(Dryer_Particle, "ZCCV1_Drayer_SFX.mp3");
        Click_Common_Action(Dryer_Icon, Dryer_Grip);
    } else if (Tool_Index == Soaping && Can_Pick(Shampoo_Icon)) {
        Click_Common_Action(Shampoo_Icon, Shampoo_Grip);
    } else if (Tool_Index == Wiping && Picks_Rub_Tool(Towel_Icon)) {
        Click_Common_Action(Towel_Icon, Hood_Towel_Grip);
        Tool_Towel_Foam_Sprite->show();
        Tool_Sprite->run(Towel_Swing());
    }
}

void ZoomChimni3_Cleanup_View::On_Drag()
{
    if (Is_Bar_Rising())
        return;
    if (Tool_Index == Drying)
        Drayer_Action();
    else if (Tool_Index == Wiping)
        Towel_Action();
}

void ZoomChimni3_Cleanup_View::On_Release()
{
    if (Tool_Index == Refitting)
        return Cap_Place_Action();
    if (Tool_Index == Soaping)
        return Shampoo_Action();
    Editing::On_Release();
}

void ZoomChimni3_Cleanup_View::Tool_End()
{
    Dryer_Particle->stop();
    Editing::Tool_End();
}

// ---- The work

void ZoomChimni3_Cleanup_View::Cap_Place_Action()
{
    if (!Tool_Sprite->box().meets(Cap_Slot_Sprite->box()))
        return Miss(0.2f);

    Close_Drag();
    audio::play("LCV_Wood_Put_SFX.mp3");
    BridgeClass::Vibrate(35);
    Cap_Sprite->setTag(Tag_Done);
    Tool_Sprite->hide();
    // The slot's own sprite takes over from the tool; its bounce lasts 0.3 s and is done before
    // the step ends at 0.51 s.
    Cap_Slot_Sprite->show();
    Cap_Slot_Sprite->run(sequence(scaleTo(0.2f, Item_Scale - 0.1f), scaleTo(0.1f, Item_Scale)));
    Finish_Step(0.51f);
}

std::optional<std::size_t> ZoomChimni3_Cleanup_View::Rub_Stains(const std::vector<Sprite*>& stains,
                                                                const Rub_Rule& rule, ParticleSystem* emitter)
{
    // Where the probe touches several boxes, the first in the list is thinned; a move that meets
    // none is not counted.
    const auto found = std::ranges::find_if(
        stains, [this](const Sprite* stain) { return Is_Untouched(stain) && Probe_Meets(stain->box()); });
    if (found == stains.end())
        return std::nullopt;

    Count_Rub(rule, emitter);
    if (Sprite* stain = *found; Fade_Dirt(stain, Fade_Per_Move)) {
        Praise_Clean(*this, stain);
        Tap_Indication();
    }
    return found - stains.begin();
}

void ZoomChimni3_Cleanup_View::Drayer_Action()
{
    if (const auto index = Rub_Stains(Stain_Counter_Sprites, Drying_Rub)) {
        // Read after the fade: 255 - 7 x 15 = 150 turns the stain damp on its 7th move, and 255 -
        // 12 x 15 = 75 turns it dry on its 12th. The tests are for equality, so both values must
        // be reachable in steps of Fade_Per_Move.
        const int wetness = Stain_Counter_Sprites[*index]->opacity();
        if (wetness == Damp_Opacity)
            Hood_Stain_Sprites[*index]->setPicture(Stain_Picture(*index, Stain_Stage::Damp));
        else if (wetness == Dry_Opacity)
            Hood_Stain_Sprites[*index]->setPicture(Stain_Picture(*index, Stain_Stage::Dry));
    }
    if (Is_Bar_Full(Drying_Rub)) {
        Appriciation();
        Finish_Rub_Step(0.51f);
    }
}

void ZoomChimni3_Cleanup_View::Shampoo_Action()
{
    if (!Tool_Sprite->box().meets(Towel_Icon->box()))
        return Miss(0.2f);

    Close_Drag();
    BridgeClass::Vibrate(35);
    Tool_Sprite->run(sequence(moveTo(0.2f, {723, 195}), call([this] { Pour_Shampoo(); }), delay(1.5f),
                              call([this] { Finish_Pouring(); })));
}

void ZoomChimni3_Cleanup_View::Pour_Shampoo()
{
    constexpr float fallTime = 0.24f;
    Tool_Sprite->setPicture("ZCCV1_Shampoo_2.png");
    // The drops start at 0, 0.24, 0.48, 0.72 and 0.96 s and fall for 0.24 s, so the last lands at
    // 1.2 s. The foam has grown at 1.3 s, and Finish_Pouring follows at 1.5 s.
    for (const float turn : {0.f, 1.f, 2.f, 3.f, 4.f}) {
        Sprite* drop =
            addSprite("ZLCV_Shampoo_Drop.png", {.at = {677, 258}, .scale = Item_Scale, .z = 2, .hidden = true});
        drop->run(after(fallTime * turn, sound("ZLCV_Shampoo_Drop_SFX.mp3"), engine::show(),
                        moveBy(fallTime, {-30, -70}), removeSelf()));
    }
    Towel_Foam_Sprite->run(scaleTo(1.3f, 1));
}

void ZoomChimni3_Cleanup_View::Finish_Pouring()
{
    Tool_Done_Sound();
    Star_Burst({653, 125});
    Appriciation();
    // Pour_Shampoo changed the tool's picture, and it goes back before the tool is given up.
    Tool_Sprite->setPicture(Shampoo_Grip.Picture);
    Tool_End();
    Finish_Step(0.51f);
}

void ZoomChimni3_Cleanup_View::Towel_Action()
{
    Rub_Stains(Hood_Stain_Sprites, Wiping_Rub, Towel_Particle);
    if (Is_Bar_Full(Wiping_Rub)) {
        // Clears the foam that Pour_Shampoo grew on the towel icon, so the used towel goes back
        // without it.
        Towel_Foam_Sprite->setOpacity(0);
        Appriciation();
        Finish_Rub_Step(0.51f);
    }
}

} // namespace plimbury
