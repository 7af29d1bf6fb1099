/*
 * Handles the pull on the cap directly, without a tool in hand: On_Pick notes where the touch
 * began, On_Drag stretches the cap and measures the pull, and On_Release either lets it spring
 * back or calls Snap_Off. Snapping off finishes the Pulling step, and the End step sends paw and
 * cap down together before View_Done opens the next scene.
 */
#include "levels/cat_kitchen/ZoomChimni1_Cleanup_View.h"

#include "levels/cat_kitchen/Chimney.h"
#include "levels/cat_kitchen/ZoomChimni2_Cleanup_View.h"

#include <fmt/format.h>

namespace plimbury {
namespace {

constexpr Rect Cap_Rim{160, 180, 800, 60};
constexpr double Stretch_Per_Move = 0.012, Full_Stretch = 0.8;
constexpr float Long_Pull = -100;
constexpr Vec2 Paw_Rise{0, 500};

} // namespace

ZoomChimni1_Cleanup_View::ZoomChimni1_Cleanup_View() : Editing({.Background = "ZCCV1_BG.png"})
{
    Chimni_Shadow_Sprite = addSprite("ZCCV1_Chimni_Shadow.png", Hood_Placement);
    Cat_Hand_Sprite = addSprite("ZWV_Cat_Hand.png", {{864, -500}, Item_Scale});
    // Anchored at the middle of its top edge, so a larger y scale lengthens the cap downwards
    // while the top stays put.
    Cap_Sprite = addSprite("ZCCV1_Cap_Back.png", {.at = {565, 311}, .scale = Item_Scale, .anchor = Vec2{0.5, 1}});
    Add_Cap_Parts(Cap_Sprite);
    Chimni_Front_Sprite = addSprite("ZCCV1_Chimni_Front.png", Hood_Placement);
    Hood_Stain_Sprites = Add_Stains(this);
    Add_Bar_And_Tool({0.5, 0}, 0);
    Begin(0.5f, 0.5f);
}

void ZoomChimni1_Cleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Pulling:
        return Hint_After(0);
    case End:
        Slide_In(Cat_Hand_Sprite, Paw_Rise, 0.5f);
        for (Sprite* leaving : {Cat_Hand_Sprite, Cap_Sprite})
            leaving->run(after(1, moveBy(1, -Paw_Rise)));
        return End_After(2.5f);
    }
}

void ZoomChimni1_Cleanup_View::Show_Step_Hint()
{
    if (Tool_Index == Pulling)
        ZCCV1_Hand->OneWayMove({568, 197}, {556, 86}, -90);
}

// A pull begins quietly: the hint and the buttons stay.
void ZoomChimni1_Cleanup_View::On_Pick()
{
    if (!Is_Cap_On() || Cap_Sprite->isBusy() || !Cap_Rim.contains(Touch_Pos))
        return;
    Is_Dragging = true;
    Pull_Start = Touch_Pos;
}

// Every move stretches the cap, whichever way it goes.
void ZoomChimni1_Cleanup_View::On_Drag()
{
    if (!Is_Cap_On())
        return;
    Pull_Distance = Touch_Pos.y - Pull_Start.y;
    services().log->line(fmt::format("{:.0f}", Pull_Distance));
    // A cap at 0.79 gets one more move, to 0.802, and then stays there; the >= in On_Release
    // accepts that overshoot.
    if (const Vec2 scale = Cap_Sprite->scale(); scale.y <= Full_Stretch)
        Cap_Sprite->setScale({scale.x, scale.y + Stretch_Per_Move});
}

void ZoomChimni1_Cleanup_View::On_Release()
{
    if (!Is_Cap_On())
        return Miss(0.2f);
    // Both are needed: a drag from y 200 to 90 gives -110 and is long enough, but the cap must
    // also have been stretched by enough moves.
    if (Pull_Distance <= Long_Pull && Cap_Sprite->scale().y >= Full_Stretch)
        return Snap_Off();
    Is_Dragging = false;
    Cap_Sprite->run(elasticOut(scaleTo(1, Item_Scale), 0.3f));
}

void ZoomChimni1_Cleanup_View::Snap_Off()
{
    audio::play("ZCCV1_Cap_Open_SFX.mp3");
    Cap_Sprite->setTag(Tag_Done);
    Cap_Sprite->run(sequence(scaleTo(0.1f, Item_Scale), scaleTo(0.2f, Item_Scale - 0.1f), scaleTo(0.1f, Item_Scale)));
    // Runs beside the scaling above, which also takes 0.1 + 0.2 + 0.1 = 0.4 s.
    Cap_Sprite->run(moveTo(0.4f, {565, 188}));
    Finish_Step(0.51f);
}

void ZoomChimni1_Cleanup_View::View_Done()
{
    Hand_Over(ZoomChimni2_Cleanup_View::createScene);
}

} // namespace plimbury
