/*
 * Leads the puppy's cleaning view from step to step, with Tool_Index deciding what each handler
 * does. Open_Step stages the start of a step: it sends tools in and out on timers and asks for the
 * hint once they have arrived. On_Pick then tests the touch and puts a tool in the hand, mostly
 * through Take; On_Drag feeds the rubbing actions, and On_Release judges the food, which counts
 * only where it is let go. Tool_End switches off what picking switched on. A new step needs its
 * case in several of these switches.
 */
#include "levels/dog/DogCleanup_View.h"
#include "levels/dog/DogCleanup_View1.h"

namespace plimbury {
namespace {

constexpr Vec2 Leftwards{-500, 0}, Rightwards{500, 0};
// The hints for sponge, shower and towel share this end point.
constexpr Vec2 Over_Puppy{779, 312};

// The web cleaner works up and to the left of the finger, so it is held leaning that way.
constexpr float Duster_Lean = -29;

} // namespace

void DogCleanup_View::Open_Step()
{
    switch (Tool_Index) {
    case Jumping:
        return Hint_After(0.51f);
    case Vacuum:
        audio::play("DCV_Puppy_rand_Sound_1.mp3");
        Char_Skeleton->run(together(scaleTo(1, Item_Scale - 0.2f), jumpTo(0.5f, Puppy_Home, 40)));
        // The vacuum sets off after 1.1 s and travels for 1 s, so it has arrived at 2.1 s, just
        // before the hint at 2.2 s. The other entries are timed the same way; a longer slide needs
        // a later hint.
        Slide_In(Vacuum_Icon, Leftwards, 1, 1.1f);
        run(after(1.1f, call([this] { Char_Skeleton->loop("Angry"); })));
        return Hint_After(2.2f);
    case Duster:
        Char_Skeleton->run(together(scaleTo(0.2f, Item_Scale - 0.1f), moveBy(0.2f, {-80, -80})));
        // Waits 0.21 s, until the puppy's 0.2 s step aside is over. The vacuum is gone at 1.21 s,
        // exactly when the web cleaner sets off.
        Slide_Out(Vacuum_Icon, Rightwards, 1, 0.21f);
        Slide_In(Web_Cleaner_Icon, Leftwards, 1, 1.21f);
        return Hint_After(2.23f);
    case Banner:
        Slide_Out(Web_Cleaner_Icon, Rightwards, 1);
        return Hint_After(1.1f);
    case House_Style:
        Style_Scroll->show();
        Slide_In(Side_Panel, Leftwards, 1);
        Side_Panel->run(after(1, call([this] { Offer_Houses(); })));
        return Hint_After(1.1f);
    case Banner_Style:
        // The panel is both the leaving and the coming tool. It is out at 1 s and returns from 1.1
        // s, so the houses give way to the banners while it is away.
        Side_Panel->run(after(1, call([this] { Offer_Banners(); })));
        return Swap_Tools(Side_Panel, Side_Panel);
    case Sponge:
        Play_Normal_Animation();
        return Swap_Tools(Side_Panel, Sponge_Icon);
    case Shower:
        return Swap_Tools(Sponge_Icon, Shower_Icon);
    case Towel:
        return Swap_Tools(Shower_Icon, Towel_Icon);
    case Pouring:
        Swap_Tools(Towel_Icon, Food_Packet);
        // Swap_Tools has the packet in place at 1.1 + 1 = 2.1 s. The bowl starts then and arrives
        // at 3.1 s, which puts the hint at 3.2 s.
        Slide_In(Food_Bowl, Leftwards, 1, 2.1f);
        return Hint_After(3.2f);
    case Feeding:
        return Hint_After(0);
    case Clearing:
        Slide_Out(Food_Bowl, Rightwards, 1);
        Slide_Out(Food_Packet, Rightwards, 1, 0.2f);
        // The packet leaves last, at 0.2 + 1 = 1.2 s, and the step may end only after that.
        return Finish_Step(1.22f);
    case End:
        Food_Packet->hide();
        return Jump_For_Joy();
    }
}

void DogCleanup_View::Swap_Tools(Node* leaving, Node* coming)
{
    // The coming tool starts 0.1 s after the leaving one is out, so one node can be passed as
    // both.
    Slide_Out(leaving, Rightwards, 1);
    Slide_In(coming, Leftwards, 1, 1.1f);
    Hint_After(2.2f);
}

void DogCleanup_View::Jump_For_Joy()
{
    const auto land = [this] {
        audio::play("DCV_Puppy_Happy1.mp3");
        Char_Skeleton->loop("Happy");
        End_After(2.1f);
    };
    audio::play("DCV_Puppytap_SFX.mp3");
    // play() starts the clip at once and returns its length, which becomes the delay before the
    // landing.
    Char_Skeleton->run(after(Char_Skeleton->play("Jump"), call(land)));
}

// Points from the tool to the place where it is wanted. A step without a case, such as
// House_Style, gets no hand.
void DogCleanup_View::Show_Step_Hint()
{
    switch (Tool_Index) {
    case Jumping:
        // Puddles already dealt with are passed over, and with none left there is no hand.
        if (const Sprite* puddle = First_Of(Floor_Puddle, Is_Untouched))
            DCV_Hand->TapEffect(Above(puddle));
        return;
    case Vacuum:
        return DCV_Hand->OneWayMove(Above(Vacuum_Icon), {508, 431});
    case Duster:
        return DCV_Hand->OneWayMove(Above(Web_Cleaner_Icon), {328, 437});
    case Banner:
        return DCV_Hand->TapEffect({330, 441});
    case Sponge:
        return DCV_Hand->OneWayMove(Above(Sponge_Icon), Over_Puppy);
    case Shower:
        return DCV_Hand->OneWayMove(Above(Shower_Icon), Over_Puppy);
    case Towel:
        return DCV_Hand->OneWayMove(Above(Towel_Icon), Over_Puppy);
    case Pouring:
        return DCV_Hand->OneWayMove(Above(Food_Packet, 70), Above(Food_Bowl, 70));
    case Feeding:
        return DCV_Hand->OneWayMove({1023, 125}, {781, 403});
    }
}

void DogCleanup_View::Show_Tool_Hint()
{
    switch (Tool_Index) {
    case Duster:
        return DCV_Hand->TowWayMove({226, 390}, {453, 395});
    case Sponge:
    case Shower:
    case Towel:
        // A stroke from x 715 to 841 has its middle at 778, so the hand rubs about where the step
        // hint ended, at Over_Puppy.
        return DCV_Hand->TowWayMove({715, 301}, {841, 304});
    case Pouring:
        return DCV_Hand->TapEffect(Above(Food_Bowl, 70));
    }
}

void DogCleanup_View::On_Pick()
{
    switch (Tool_Index) {
    case Jumping:
        return Tap_Puddles();
    case Vacuum:
        if (Can_Pick(Vacuum_Icon)) {
            Switch_On(Vacuum_Emitter, "PCV_Vaccum_SFX.mp3");
            Click_Common_Action(Vacuum_Icon, Dog_Vacuum_Grip);
        }
        return;
    case Duster:
        if (Picks_Rub_Tool(Web_Cleaner_Icon)) {
            Take(Web_Cleaner_Icon, Dog_Duster_Grip);
            // The lean belongs to the held sprite only while it is in the hand; Tool_End turns it
            // back to 0.
            Tool_Sprite->setRotation(Duster_Lean);
        }
        return;
    case Banner:
        return Tap_Banner();
    case House_Style:
        return Tap_House_Picker();
    case Banner_Style:
        return Tap_Banner_Picker();
    case Sponge:
        if (Picks_Rub_Tool(Sponge_Icon))
            Take(Sponge_Icon, Sponge_Grip);
        return;
    case Shower:
        if (Picks_Rub_Tool(Shower_Icon)) {
            // The spray and its sound start only once the pick is accepted. Tool_End stops the
            // emitter again.
            Switch_On(Shower_Emitter, "PCV_Shower_SFX.mp3");
            Take(Shower_Icon, Shower_Grip());
        }
        return;
    case Towel:
        if (Picks_Rub_Tool(Towel_Icon)) {
            Take(Towel_Icon, Towel_Grip);
            Tool_Sprite->run(Towel_Swing());
        }
        return;
    case Pouring:
        if (Can_Pick(Food_Packet))
            Take(Food_Packet, Packet_Grip);
        return;
    case Feeding:
        if (Can_Pick(Food_Bowl))
            Take(Food_Bowl, Bowl_Grip);
        return;
    }
}

void DogCleanup_View::Take(Node* icon, const Grip& grip)
{
    Cancel_Idling();
    Click_Common_Action(icon, grip);
    // The bowl's front and its food are shown for the bowl and hidden for any other icon, so
    // nothing of the bowl stays on the next tool.
    Carried_Bowl_Front->setVisible(icon == Food_Bowl);
    for (Sprite* piece : Carried_Food)
        piece->setVisible(icon == Food_Bowl);
}

void DogCleanup_View::On_Drag()
{
    // Pouring and Feeding have no case because dragging alone achieves nothing there; On_Release
    // decides them.
    switch (Tool_Index) {
    case Vacuum:
        return Vaccume_Action();
    case Duster:
        return WebClean_Action();
    case Sponge:
        return SpongeRub_Action();
    case Shower:
        return Shower_Action();
    case Towel:
        return Towel_Action();
    }
}

void DogCleanup_View::On_Release()
{
    switch (Tool_Index) {
    case Pouring:
        return FoodDrop_Action();
    case Feeding:
        return FoodEat_Action();
    default:
        return Editing::On_Release();
    }
}

void DogCleanup_View::Tool_End()
{
    // Both emitters are stopped without asking which tool was held.
    Shower_Emitter->stop();
    Vacuum_Emitter->stop();
    Editing::Tool_End();
    // Only the duster was tilted in On_Pick, so only it has to turn upright.
    if (Tool_Index == Duster)
        Tool_Sprite->run(rotateTo(Setup.Return_Time, 0));
}

void DogCleanup_View::View_Done()
{
    Next_View(DogCleanup_View1::createScene);
}

} // namespace plimbury
