/*
 * Plays the dog's yard and the bone-catching view after it. The yard takes one attempt at a step
 * per call, while a call for the catching game holds one long touch and steers it move by move.
 */
#include "drive/Solver.h"
#include "levels/dog/DogCleanup_View.h"

namespace plimbury::drive {
namespace {

void Choose_Style(Player& player, const std::string& thumb)
{
    // The first turn finds no solid Done button and taps the thumb; a later one finds it and
    // confirms the choice. The button has to be looked for first, or the thumb would be tapped for
    // ever.
    const Node* done = player.Find("BT_Done.png", Is_Solid);
    player.Tap(done ? done : player.Find_Shown(thumb));
    player.Wait(1.1f);
}

void Play_Yard(Player& player, int step)
{
    using enum DogCleanup_View::Steps;
    // Mud is judged by its scale and not by its tag: it needs vacuuming until its x scale is down
    // to 0.
    const auto isLeft = [](const Node* mud) { return mud->scale().x > 0; };

    switch (step) {
    case Jumping:
        return player.Tap(player.Find_Untouched("DCV_Floor_Mud_?.png"));
    case Vacuum:
        return player.Rub(player.Find("PCV_Vaccum_Thumb.png"), Dog_Vacuum_Grip.Probe, "DCV_*_Mud_?.png", isLeft);
    case Duster:
        return player.Rub(player.Find(Duster_Grip.Picture), Dog_Duster_Grip.Probe, "DCV_House_Dirt.png", Is_Untouched);
    case Banner:
        return player.Tap(player.Find("DCV_House_Banner_1.png"));
    case House_Style:
        return Choose_Style(player, "DCV_Decor_Thumb_3.png");
    case Banner_Style:
        return Choose_Style(player, "DCV_Decor_Thumb_7.png");
    case Sponge:
        return Soap_Animal(player);
    case Shower:
        return Rinse_Animal(player, Shower_Grip().Probe);
    case Towel:
        return Dry_Animal(player);
    case Pouring:
        return player.Carry(player.Find_Shown(Packet_Grip.Picture), {1020, 120});
    case Feeding:
        return player.Carry(player.Find(Bowl_Grip.Picture), {784, 350});
    }
}

// Keeps the bucket under the oldest bone that is still above it.
void Play_Catch(Player& player, int)
{
    const auto isFlying = [&](const Node* bone) {
        // Bones at or below y = 280 are given up, so the finger turns to the next one in time.
        return bone->parent() == player.View() && Is_Solid(bone) && Position_Of(bone).y > 280;
    };
    Vec2 finger{Position_Of(player.Animal("Dog")).x, 60};
    player.Down(finger);
    // One touch lasts for 300 moves. The next call starts a new one under the dog.
    for (int frame = 0; frame < 300; ++frame) {
        if (const Node* bone = player.Find("DCV_Bone.png", isFlying))
            finger.x += std::clamp(Position_Of(bone).x - finger.x, -28.0f, 28.0f);
        player.Move(finger);
    }
    player.Up();
}

const View_Solver Yard("DogCleanup_View", Play_Yard), Catch("DogCleanup_View1", Play_Catch);

} // namespace
} // namespace plimbury::drive
