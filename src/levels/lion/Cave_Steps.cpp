/*
 * Runs the clean-up from the fallen leaves to the dirt on the cave. Tool_Index chooses the branch
 * in each hook: a step opens by swapping tools or trolleys, gives hints, and takes up the touch.
 * Leaves, logs and stones go through Collect with a Haul that describes their trolley, and sawing
 * turns the tree into the logs that the next step carts away. Webs and dirt are rubbed off during
 * the drag instead, until the bar is full. After the last step the scene zooms in and hands over
 * to the next view.
 */
#include "levels/common/Dirt.h"
#include "levels/lion/LionCleanup_View.h"
#include "levels/lion/ZoomLionCleanup_View.h"

namespace plimbury {
namespace {

using Haul = LionCleanup_View::Haul;

// The mouths are set for trolleys that have already slid in. Moving a trolley's parking place or
// its slide means moving its mouth and the points above it too.
constexpr Haul Leaf_Haul{{175, 202, 90, 50}, {225, 252}, {222, 240}, "LCV_Wood_Put_SFX.mp3", 1.1f, 0.5f};
constexpr Haul Log_Haul{{209, 140, 30, 50}, {269, 202}, {266, 176}, "LCV_Wood_Put_SFX.mp3", 0.51f, 0.2f};
constexpr Haul Stone_Haul{{193, 134, 100, 100}, {253, 236}, {222, 240}, "LCV_Stone_Collect_SFX.mp3", 1.1f, 0.5f};

constexpr struct {
    Vec2 Hint_At, Saw_At;
} Cuts[] = {{{696, 187}, {682, 80}}, {{812, 164}, {838, 53}}};

constexpr Vec2 Leftwards{-800, 0}, Rightwards{800, 0};
constexpr Rub_Rule Dusting = Duster_Rub(51, 0.1f);
constexpr Rub_Rule Sweeping{51, 0.1f, "Broom_Sfx.mp3", 0.76f};

} // namespace

// ---- From step to step

void LionCleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Leaves:
        audio::play("LCV_Lion2_SFX.mp3");
        // The falling tree and stones have just hurt the lion, so its marks appear here and stay
        // for the rest of the scene.
        Set_Lion_Hurt(true);
        Char_Skeleton->loop("Sad");
        Slide_In(Leaf_Trolley, Rightwards, 1);
        return Hint_After(1);
    case Sawing:
        return Swap_Tools(Leaf_Trolley, Leftwards, Saw_Icon, {-500, 0});
    case Logs:
        // The saw came in from the right and goes back that way, while the trolleys and dusters
        // leave to the left.
        return Swap_Tools(Saw_Icon, Rightwards, Log_Trolley, Rightwards);
    case Rockfall:
        return Swap_Tools(Log_Trolley, Leftwards, Stone_Trolley, Rightwards);
    case Webs:
        return Swap_Tools(Stone_Trolley, Leftwards, Web_Tool_Icon, Rightwards);
    case Dirt:
        return Swap_Tools(Web_Tool_Icon, Leftwards, Dirt_Tool_Icon, Rightwards);
    case End:
        Slide_Out(Dirt_Tool_Icon, Leftwards, 1);
        Char_Skeleton->loop("Normal");
        return End_After(2);
    }
}

void LionCleanup_View::Swap_Tools(Node* leaving, Vec2 out, Node* coming, Vec2 in)
{
    Slide_Out(leaving, out, 1);
    // The newcomer waits until the other is gone: one leaves from 0 to 1 s, the other arrives from
    // 1.1 to 2.1 s, and the hint follows at 2.2 s.
    Slide_In(coming, in, 1, 1.1f);
    Hint_After(2.2f);
}

void LionCleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Leaves:
        return Show_Haul_Hint(Leaf_Haul, Tree_Leaves);
    case Sawing:
        // After the last cut Cut_Stage equals the length of Cuts, so a late hint must not read the
        // table.
        if (Cut_Stage < std::size(Cuts))
            LCV_Hand->OneWayMove(Above(Saw_Icon), Cuts[Cut_Stage].Hint_At);
        return;
    case Logs:
        return Show_Haul_Hint(Log_Haul, Tree_Logs);
    case Rockfall:
        return Show_Haul_Hint(Stone_Haul, Stones);
    case Webs:
        if (const Sprite* web = First_Of(Spider_Nets, Is_Untouched))
            LCV_Hand->OneWayMove(Above(Web_Tool_Icon), Above(web));
        return;
    case Dirt:
        return LCV_Hand->OneWayMove(Above(Dirt_Tool_Icon), {676, 479});
    }
}

void LionCleanup_View::Show_Haul_Hint(const Haul& haul, std::span<Sprite* const> items)
{
    // Points at the first item not yet collected, and does nothing once they are all in the
    // trolley.
    if (const Sprite* item = First_Of(items, Is_Untouched))
        LCV_Hand->OneWayMove(Above(item), haul.Over_Trolley);
}

void LionCleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Leaves:
        return LCV_Hand->TapEffect(Leaf_Haul.Over_Trolley);
    case Sawing:
        if (Cut_Stage < std::size(Cuts))
            LCV_Hand->TapEffect(Cuts[Cut_Stage].Hint_At);
        return;
    case Logs:
        return LCV_Hand->TapEffect(Log_Haul.Over_Trolley);
    case Rockfall:
        return LCV_Hand->TapEffect(Stone_Haul.Over_Trolley);
    case Webs:
        // Aims at the first web that is left, so the hint moves on as webs are cleaned.
        if (const Sprite* web = First_Of(Spider_Nets, Is_Untouched))
            LCV_Hand->TapEffect(Above(web));
        return;
    case Dirt:
        return LCV_Hand->TowWayMove({600, 470}, {873, 438});
    }
}

void LionCleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Leaves:
        return Pick_Item(Tree_Leaves, Picked_Leaf);
    case Sawing:
        if (Can_Pick(Saw_Icon))
            Click_Common_Action(Saw_Icon, {.Picture = "LCV_Wood_Cutter_Use.png", .Anchor = {0.5, 0.2}});
        return;
    case Logs:
        return Pick_Item(Tree_Logs, Picked_Log);
    case Rockfall:
        return Pick_Item(Stones, Picked_Stone);
    case Webs:
        if (Picks_Rub_Tool(Web_Tool_Icon))
            Click_Common_Action(Web_Tool_Icon, Duster_Grip);
        return;
    case Dirt:
        if (Picks_Rub_Tool(Dirt_Tool_Icon)) {
            Click_Common_Action(Dirt_Tool_Icon, Feather_Duster_Grip);
            // Has to follow the pick, because it animates the sprite that is now in hand. The
            // feather duster keeps moving for as long as it is held.
            Frame_Animation_WO_SOUND(Tool_Sprite, 0, 1, 2, "CCV_Web_Duster_", endless, 0.1f);
        }
        return;
    }
}

void LionCleanup_View::Pick_Item(std::span<Sprite* const> items, std::size_t& picked)
{
    if (Sprite* item = First_Picked(items)) {
        // The index is kept beside the held sprite because Collect needs it to show the matching
        // load: picking the third leaf stores 2, which later shows Trolley_Leaves[2]. A touch that
        // hits nothing leaves the old index.
        picked = static_cast<std::size_t>(std::ranges::find(items, item) - items.begin());
        Click_Common_Action(item, {.Picture = item->pictureName(), .Carry = {0, 20}});
    }
}

void LionCleanup_View::On_Drag()
{
    // Only the rubbing steps work while the finger moves. The others are decided on release.
    if (Tool_Index == Webs)
        WebClean_Action();
    else if (Tool_Index == Dirt)
        DustClean_Action();
}

void LionCleanup_View::On_Release()
{
    switch (Tool_Index) {
    case Leaves:
        return Leaf_Collect_Action();
    case Sawing:
        return Wood_Cutting_Action();
    case Logs:
        return Wood_Collect_Action();
    case Rockfall:
        return Stone_Collect_Action();
    default:
        // The dusters have nothing to drop, so the usual release is enough for them.
        return Editing::On_Release();
    }
}

void LionCleanup_View::View_Done()
{
    LCV_STN->Icon_Hide(); // before the zoom, where other views leave it to Next_View
    // The next view is opened from the end of the zoom, so the player sees the full 2 s of it.
    Scenery_Layer->run(sequence(scaleTo(2, 1.5f), call([this] { Next_View(ZoomLionCleanup_View::createScene); })));
}

// ---- Carting

void LionCleanup_View::Leaf_Collect_Action()
{
    Collect(Leaf_Haul, Trolley_Leaves, Picked_Leaf, Leaf_Count);
}

void LionCleanup_View::Wood_Collect_Action()
{
    Collect(Log_Haul, Trolley_Logs, Picked_Log, Log_Count);
}

void LionCleanup_View::Stone_Collect_Action()
{
    Collect(Stone_Haul, Trolley_Stones, Picked_Stone, Stone_Count);
}

void LionCleanup_View::Collect(const Haul& haul, std::span<Sprite* const> loads, std::size_t picked, std::size_t& count)
{
    // Touching the mouth with an edge of the item's box is enough; its middle need not be inside.
    if (!Tool_Sprite->box().meets(haul.Mouth))
        return Miss(haul.Hint_Delay);

    Close_Drag();
    BridgeClass::Vibrate(35);
    audio::play(haul.Sound);
    // The mark on the original keeps it from being picked or hinted at again. What the player then
    // sees in the trolley is a separate sprite, shown below.
    Held_Icon->setTag(Tag_Done);
    Tool_Sprite->hide();
    loads[picked]->show();
    Burst("HCV_Dustbin_Particle.plist", haul.Burst_At);

    // The count is a reference to the caller's own total, raised before the test: with eight
    // leaves the seventh brings a hint and the eighth ends the step.
    if (++count < loads.size())
        return Hint_After(haul.Hint_Delay);
    Appriciation();
    Finish_Step(haul.Step_Delay);
}

// ---- Sawing

void LionCleanup_View::Wood_Cutting_Action()
{
    if (!Tool_Sprite->box().meets(Fallen_Tree->box()))
        return Miss(0.5f);

    // The drag is closed first, since from here the saw moves by itself.
    Close_Drag();
    BridgeClass::Vibrate(35);
    // The saw goes to its mark in 0.2 s, then sound and chips start, then six strokes follow.
    // Cut_Stage goes up only in Finish_Cut, so this still reads the place of the current cut.
    Tool_Sprite->run(sequence(moveTo(0.2f, Cuts[Cut_Stage].Saw_At),
                              call([this] { Switch_On(Saw_Particle, "LCV_Saw_wood_SFX.mp3"); }),
                              repeat(6, Nudge(0.2f, {5, -30})), call([this] { Finish_Cut(); })));
}

void LionCleanup_View::Finish_Cut()
{
    Saw_Particle->stop();
    // The tool is put away here and not on release, because the saw must stay in view while it
    // cuts.
    Tool_End();
    Fallen_Tree->setPicture("LCV_Fallen_Tree1.png");
    Tree_Logs.front()->show();
    // The first cut makes the stage 1, leaving a shorter tree and one log. The second makes it 2,
    // which equals the table's length, so the tree gives way to all three logs.
    if (++Cut_Stage < std::size(Cuts))
        return Hint_After(0.51f);

    Appriciation();
    Fallen_Tree->hide();
    std::ranges::for_each(Tree_Logs, &Node::show);
    Finish_Step(1.1f);
}

// ---- Dusting

void LionCleanup_View::WebClean_Action()
{
    // Rubbing is ignored while the bar is still rising, so a fast drag isn't counted on every
    // move.
    if (Is_Bar_Rising())
        return;

    // Takes one web at a time, even where the duster touches two, so each counted rub fades a
    // single web.
    if (Sprite* web =
            First_Of(Spider_Nets, [this](Sprite* one) { return Probe_Meets(one->box()) && Is_Untouched(one); })) {
        // A web that is already wobbling is left to finish, or constant rubbing would keep
        // starting the effect anew.
        if (!web->isBusy())
            Jelly_effect(web, 0, 1);
        Count_Rub(Dusting, Web_Dust_Particle);
        if (Fade_Dirt(web, 15)) {
            Praise_Clean(*this, web);
            Tap_Indication();
        }
    }
    Finish_When_Bar_Is_Full();
}

void LionCleanup_View::DustClean_Action()
{
    if (Is_Bar_Rising())
        return;

    if (Probe_Meets(Cave_Dirt->box()) && Is_Untouched(Cave_Dirt))
        Wipe_Dirt(*this, Cave_Dirt, Sweeping, nullptr);
    // Checked even when the duster misses the dirt, so a bar that filled on an earlier rub still
    // ends the step on the next move.
    Finish_When_Bar_Is_Full();
}

void LionCleanup_View::Finish_When_Bar_Is_Full()
{
    // Anything but Webs is judged by the sweeping rule, so call this from the two rubbing steps
    // only.
    if (!Is_Bar_Full(Tool_Index == Webs ? Dusting : Sweeping))
        return;
    Appriciation();
    Finish_Rub_Step(0.5f);
}

} // namespace plimbury
