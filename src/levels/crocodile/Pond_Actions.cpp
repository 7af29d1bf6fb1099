/*
 * Carries out the pond's steps, from clearing weeds, leaves, rubbish and creepers to washing the
 * crocodile and visiting its mouth. A typical action tests the tool against its target, reports a
 * miss or closes the drag, tags what was used, then animates and finishes the step once the last
 * piece is done. Tags are set at once while the movements run on, so progress doesn't wait for the
 * animation. Picked_Index and Creeper_Pair link a thing in the pond to its copy in the bin or
 * cart. Effect_Id keeps the latest sound that may have to be stopped.
 */
#include "levels/common/Slots.h"
#include "levels/common/Tools.h"
#include "levels/crocodile/Crocodile_Skin.h"
#include "levels/crocodile/Crocodile_View_1.h"
#include "levels/crocodile/Crocodile_View_2.h"

namespace plimbury {
namespace {

constexpr Rect Cart_Mouth{100, 180, 140, 60}, Dustbin_Mouth{170, 200, 150, 60};
constexpr Rect Beach{468, 51, 150, 300}, Crocodile_Mouth{555, 343, 100, 100};
constexpr std::size_t Algae_Needed = 4;
constexpr float Miss_Hint_Delay = 0.21f, Next_Hint_Delay = 0.57f;

constexpr Rub_Rule Soaping{std::size(Crocodile_Foam_Spots), 0.05f};
constexpr Rub_Rule Drying = Towel_Rub(std::size(Crocodile_Drops), 0.1f);

// Rubbing counts in a 30 by 30 box at the tool's middle, so spots under the edge of its picture
// aren't reached.
Rect Rub_Box(const Node* tool)
{
    return Rect::around(tool->box().centre(), {30, 30});
}

// Wraps the vibration as an action, so that it can take its turn inside a sequence.
Action Buzz()
{
    return call([] { BridgeClass::Vibrate(30); });
}

} // namespace

// ---- The pond

// What is in hand goes to the bin's mouth, where its copy takes over and falls in.
void Crocodile_View_1::Throw_Away(Node* bin, Vec2 mouth, Node* copy, const Action& fall)
{
    // Weeds wave in an endless loop, so the icon's actions are stopped. The tag then keeps it from
    // counting as untouched.
    Held_Icon->stopActions();
    Held_Icon->setTag(Tag_Done);
    copy->setTag(Tag_Done);
    Tool_Sprite->run(sequence(moveTo(0.1f, mouth), engine::hide()));
    // Waits the same 0.1 s that the tool needs to reach the mouth, so the copy appears just as the
    // tool disappears.
    copy->run(after(0.1f, engine::show(), sound("Trash_Object.mp3"), fall));
    // The bin dips by 10 and comes back up by 10, so repeated throws don't shift it.
    bin->run(after(0.35f, moveBy(0.1f, {0, -10}), Buzz(), moveBy(0.1f, {0, 10})));
    Close_Drag();
}

void Crocodile_View_1::Algea_Action()
{
    if (!Tool_Sprite->box().meets(Cart_Mouth))
        return Miss(Miss_Hint_Delay);

    const auto land = [this] {
        Tool_Done_Sound();
        Burst("COCOD_Dustbin_Particle.plist", Above(Cart_Back, 40));
    };
    // Cart_Algae was filled in the order of the weeds, so the picked index finds the matching
    // copy.
    Throw_Away(Cart_Back, {175, 230}, Cart_Algae[Picked_Index], sequence(moveBy(0.5f, {0, -40}), call(land)));

    // Four of the seven weeds are enough: the counts 1, 2 and 3 bring a new hint, and 4 ends the
    // step.
    if (++Algae_Count < Algae_Needed)
        return Hint_After(Next_Hint_Delay);
    Tool_Index = Cart_Full;
    Finish_Step(1.5f);
}

void Crocodile_View_1::Blower_Action()
{
    // The gust is a 140 by 100 box around the corner of the blower, not the whole tool. One leaf
    // is taken per call.
    const Rect gust = Rect::around(Tool_Sprite->box().corner(), {140, 100});
    Sprite* leaf = First_Of(Bank_Leaves, [&](const Node* one) { return one->box().meets(gust) && Is_Untouched(one); });
    if (!leaf)
        return;

    COCOV1_Hand->HideArrow1();
    // Tagged before it flies, so the next call takes another leaf and Leaf_Collected counts this
    // one straight away.
    leaf->setTag(Tag_Done);
    leaf->run(sequence(moveTo(1, {-800, 0}), engine::hide(), call([this] { Tap_Indication(); })));
    Rub_Sound("COCOD_Vaccume_Sfx.mp3", 2);
    Leaf_Collected();
}

// Goes by tags, so the step can end while the last leaf is still flying off.
void Crocodile_View_1::Leaf_Collected()
{
    if (First_Of(Bank_Leaves, Is_Untouched))
        return;
    Play_Happy_Animation();
    Tool_Done_Particle();
    Tool_End();
    Finish_Step(1);
}

void Crocodile_View_1::Tool_Done_Particle()
{
    Particle_Use(this, "Common_Tool_End_Particle.plist", 0, Screen_Centre, 5);
    audio::play("Tool_Enable_SFX.mp3");
    run(after(0.2f, call(Appriciation)));
}

void Crocodile_View_1::Dustbin_Action()
{
    if (!Tool_Sprite->box().meets(Dustbin_Mouth))
        return Miss(Miss_Hint_Delay);

    const auto land = [this] {
        Tool_Done_Sound();
        Burst_Over_Dustbin();
    };
    Throw_Away(Dustbin_Back, {250, 240}, Bin_Garbage[Picked_Index], sequence(moveBy(0.5f, {0, -100}), call(land)));

    // Unlike the weeds, the rubbish has to go completely: six pieces, counted against the size of
    // the list.
    if (++Garbage_Count < Pond_Garbage.size())
        return Hint_After(Next_Hint_Delay);
    Play_Happy_Animation();
    Finish_Step(1.5f);
}

void Crocodile_View_1::Tong_Action()
{
    if (!Holding_Creeper)
        Catch_Creepers();
    // Not an else: a pair caught in this call can be delivered in the same call if the tong
    // already meets the mouth.
    if (Holding_Creeper && Probe_Meets(Dustbin_Mouth))
        Deliver_Creepers();
}

// Either creeper of a pair brings the other with it.
void Crocodile_View_1::Catch_Creepers()
{
    // The lower pairs carry Tag_Locked, so Is_Untouched passes them over until they are released.
    const auto creeper = std::ranges::find_if(
        Creepers, [this](const Node* one) { return Probe_Meets(one->box()) && one->isVisible() && Is_Untouched(one); });
    if (creeper == Creepers.end())
        return;

    BridgeClass::Vibrate(30);
    Effect_Id = audio::play("COCOD_plucker.mp3");
    audio::play("COCOD_Ouch_SFX.mp3");
    Holding_Creeper = true;
    const auto Creeper_Number = static_cast<std::size_t>(creeper - Creepers.begin());
    // Neighbours share a pair: indices 4 and 5 give 2, 2 and 3 give 1, 0 and 1 give 0.
    Creeper_Pair = Creeper_Number / 2;
    for (Sprite* one : Pair_Of_Creepers(Creeper_Pair)) {
        one->setTag(Tag_Done);
        one->hide();
    }
    Tool_Sprite->setPicture("COCOD_TongDown.png");
    // Placed after the tool's picture has changed, so that the upper half sits on the middle of
    // the new one.
    Tong_Up->setPosition(Tool_Sprite->middle());
    Tong_Up->show();
    // Pictures count from one, so pair 2 uses number 3.
    Held_Creeper->setPicture(Numbered("COCOD_TongCreepr_", static_cast<int>(Creeper_Pair) + 1));
    Held_Creeper->show();
    Tap_Indication();
}

// Expects a held pair, with Creeper_Pair set by Catch_Creepers. The held parts are hidden and the
// open tong restored before the tool is ended.
void Crocodile_View_1::Deliver_Creepers()
{
    Close_Drag();
    Holding_Creeper = false;
    BridgeClass::Vibrate(30);
    Bin_Creepers[Creeper_Pair]->setTag(Tag_Done);
    Bin_Creepers[Creeper_Pair]->show();
    Held_Creeper->hide();
    Tong_Up->hide();
    Tool_Sprite->setPicture("COCOD_Tong_Use.png");
    Tool_Sprite->setPosition({350, 140});
    Burst_Over_Dustbin();
    Tool_End();
    // After Tool_End, which would cut it off.
    Effect_Id = audio::play("COCOD_Drop.mp3");

    // Pairs come out from the top down, 2, 1, 0, and delivering one unlocks the next below. The
    // test also keeps the unsigned index from going under zero.
    if (Creeper_Pair > 0) {
        for (Sprite* next : Pair_Of_Creepers(Creeper_Pair - 1))
            next->setTag(Tag_Untouched);
        return Hint_After(Miss_Hint_Delay);
    }
    // Reached with pair 0 alone, so the tong can be picked again until then.
    Tong_Icon->setTag(Tag_Done);
    Play_Happy_Animation();
    Appriciation();
    Finish_Step(1.1f);
}

// ---- The crocodile

void Crocodile_View_1::Lift_Crocodile()
{
    Grab();
    COCOV1_STN->Hide_All_Btn();
    Char_Skeleton->setPosition(Touch_Pos);
    // Lifts it to the layer of the banks; until now it lay lower, with the water.
    Char_Skeleton->setZ(1);
}

void Crocodile_View_1::Body_Action()
{
    // The body hangs 200 below the finger: a touch at height 500 puts it at 300.
    Char_Skeleton->setPosition(Touch_Pos + Vec2{0, -200});
    // A 100 by 100 box at the body's centre has to reach the beach; a tail or snout over it isn't
    // enough.
    if (!Centre_Box(Char_Skeleton->box(), {}, {100, 100}).meets(Beach))
        return;

    // Ends the drag first, so that further movement can't pull the body off its way to the resting
    // place.
    Close_Drag();
    Char_Skeleton->setTag(Tag_Done);
    Char_Skeleton->setScale(Item_Scale - 0.25f);
    Effect_Id = audio::play("Tool_Exit.mp3");
    Char_Skeleton->run(sequence(moveTo(0.2f, {605, 21}), Buzz()));
    // Runs on the view, 0.5 s from now, which leaves time for the 0.2 s move and the buzz.
    run(after(0.5f, sound("COCOD_Pain_SFX.mp3"), call([this] {
                  Burst_Over_Crocodile();
                  Play_Happy_Animation();
                  Finish_Step(1);
              })));
}

// The leaves on the body are slots of the skeleton, so one is taken off or put back through its
// slot's alpha.
void Crocodile_View_1::Show_Body_Leaf(std::size_t index, bool isShown)
{
    Char_Skeleton->setSlotAlpha(Crocodile_Leaves[index].Slot, isShown ? 1 : 0);
}

void Crocodile_View_1::DirtyLeaf_Dustbin()
{
    if (!Tool_Sprite->box().meets(Dustbin_Mouth))
        return Miss(Miss_Hint_Delay);

    // Picked_Index serves both lists, so a leaf falls to the place given for it and not to a
    // common one.
    const Tween fall = moveTo(0.5f, Crocodile_Leaves[Picked_Index].Bin_Leaf_Drop_Pos);
    Throw_Away(Dustbin_Back, {250, 263}, Bin_Leaves[Picked_Index],
               sequence(fall, call([this] { Burst_Over_Dustbin(); })));

    if (++Body_Leaf_Count < Croc_Leaves.size())
        return Hint_After(Next_Hint_Delay);
    Appriciation();
    audio::play("COCOD_Pain_SFX.mp3");
    Play_Happy_Animation();
    Finish_Step(1.5f);
}

void Crocodile_View_1::Bottol_Action()
{
    if (!Tool_Sprite->box().meets(Sponge_Icon->box()))
        return Miss(Miss_Hint_Delay);

    Close_Drag();
    Bottle_Icon->setTag(Tag_Done);
    const auto squirt = [this] {
        Tool_Sprite->setPicture("COCOD_Bottle_2.png");
        // The foam was made at scale 0, so this lets it grow out of the sponge.
        Sponge_Foam->run(scaleTo(0.1f, 1));
    };
    const auto letUp = [this] { Tool_Sprite->setPicture("COCOD_Bottle_1.png"); };
    const auto finish = [this] {
        Tool_Done_Sound();
        Star_Burst(Above(Sponge_Icon));
        Tool_End();
        Finish_Step(1);
    };
    Tool_Sprite->run(sequence(moveTo(0.2f, {897, 142}), Buzz(), call(squirt), delay(0.1f), call(letUp)));
    // The bottle's own sequence needs a little over 0.2 + 0.1 = 0.3 s, so finish comes after it at
    // 0.4.
    run(after(0.4f, call(finish)));
}

// It ends with the last spot, without waiting for the bar.
void Crocodile_View_1::Sponge_Action()
{
    Skin.Soap(Rub_Box(Tool_Sprite), Soaping, nullptr);
    if (!std::ranges::all_of(Skin.Foam(), &Node::isVisible))
        return;

    Play_Happy_Animation();
    // The dirt goes while the foam covers it, so the shower later uncovers a clean skin.
    Char_Skeleton->setSlotsAlpha(Crocodile_Dirt, 0);
    Tool_Foam->run(fadeTo(0.5f, 0));
    Sponge_Foam->run(fadeTo(0.5f, 0));
    Tool_End();
    Tool_Done_Sound();
    Burst_Over_Crocodile();
    Finish_Step(1);
}

void Crocodile_View_1::Open_Valve()
{
    Tap_Sound();
    Valve_Sprite->setTag(Tag_Done);
    Valve_Sprite->setPicture("COCOD_Valve_2.png");
    Pipe_Water->show();
    // Close_Valve stops this loop through Effect_Id, so no other sound may be stored there while
    // the water runs.
    Effect_Id = audio::loop("PCV_Shower_SFX.mp3");
    Frame_Animation_WO_SOUND(Pipe_Water, 0, 1, 2, "COCOD_Water_", endless, 0.15f);
    // The spots leave one after another: the first after 0.05 s, the second after 0.1, the
    // twentieth after 1.
    for (float number = 1; Sprite * spot : Skin.Foam())
        spot->run(after(0.05f * number++, together(moveBy(0.5f, {0, -50}), fadeTo(0.5f, 0))));
    // These are the drops that the towel step has to dry.
    Skin.Show_Drops();
    Finish_Step(3.2f);
}

// Needs the handle that Open_Valve left in Effect_Id. Stopping the pipe's actions ends both the
// changing pictures and the pulsing.
void Crocodile_View_1::Close_Valve()
{
    audio::stop(Effect_Id);
    Tap_Sound();
    Valve_Sprite->setTag(Tag_Finished);
    Play_Happy_Animation();
    Valve_Sprite->setPicture("COCOD_Valve_1.png");
    Pipe_Water->stopActions();
    Pipe_Water->hide();
    Finish_Step(0.5f);
}

void Crocodile_View_1::Towel_Action()
{
    if (!Skin.Dry(Rub_Box(Tool_Sprite), Drying))
        return;
    // Loops the happy animation directly, because Play_Happy_Animation would lead back to the sad
    // one.
    Char_Skeleton->loop("Happy");
    audio::play("COCOD_Pain_SFX.mp3");
    Finish_Rub_Step(1.1f);
    Tool_Done_Sound();
    Burst_Over_Crocodile();
}

void Crocodile_View_1::Glass_Action()
{
    if (!Centre_Box(Tool_Sprite->box(), {-15, -15}, {40, 40}).meets(Crocodile_Mouth))
        return Miss(Miss_Hint_Delay);

    Close_Drag();
    audio::play("PCV_PigPut_SFX.mp3");
    Magnifier_Icon->setTag(Tag_Done);
    // The glass moves to the mouth first, and the zoom starts when it has arrived.
    Tool_Sprite->run(sequence(moveTo(0.2f, {704, 259}), call([this] { Visit_Mouth(); })));
}

// One sequence zooms in and out again; it stands still for as long as the close-up covers the pond.
void Crocodile_View_1::Visit_Mouth()
{
    // The two moves of 200 cancel out and the scale returns to Game.Max_Scale(), so the pond ends
    // up as it was.
    const Action zoomIn = together(scaleTo(3, Game.Max_Scale() + Vec2{1, 1}), moveBy(3, {0, -200}));
    const Action zoomOut = together(scaleTo(3, Game.Max_Scale()), moveBy(3, {0, 200}));
    const auto push = [this] { Push_Close_Up(Crocodile_View_2::createScene); };
    // The tool is ended and the step finished after the zoom out, not on the return from the
    // close-up.
    const auto finish = [this] {
        Appriciation();
        Burst_Over_Crocodile();
        Tool_End();
        Finish_Step(1.1f);
    };
    run(sequence(zoomIn, call(push), delay(0.8f), zoomOut, call(finish)));
}

} // namespace plimbury
