/*
 * Runs the bone-catching game, in which bones fly in from both sides and the puppy is slid under
 * them by finger. Spawn_Bone throws one bone and schedules its own next call, update looks for a
 * bone that meets the probe, and Genrate_Bone counts it and fills the bucket and the bar. The end
 * is tested in Spawn_Bone, so the step closes at the first throw after the thirtieth catch, not at
 * the catch itself.
 */
#include "levels/dog/DogCleanup_View1.h"

#include "levels/dog/Yard.h"

namespace plimbury {
namespace {

constexpr int Bones_Needed = 30;
constexpr std::string_view Forelegs[] = {"L_Hand", "R_Hand"};

// A thrown bone's tag is its number. One that has been caught stays, hidden, at this opacity.
constexpr int Caught = 254;

} // namespace

DogCleanup_View1::DogCleanup_View1() : Editing({.Background = "CCV_BG.png"})
{
    Add_Yard(this);
    Add_Puppy_With_Bucket();
    Add_Bar_And_Tool();
    Hit_Probe->setPosition({588, 320});
    Progress_Entry_Exit();

    setUpdating(true);
    Begin();
    Spawn_Bone();
    Animation_Play();
}

// The paws that hold the bucket take the place of the puppy's own forelegs.
void DogCleanup_View1::Add_Puppy_With_Bucket()
{
    Char_Skeleton = Add_Puppy(this, "Happy", {.at = {583, 113}, .scale = Item_Scale - 0.1f});
    Char_Skeleton->setSlotsAlpha(Forelegs, 0);
    Bucket_Back = Char_Skeleton->addSprite("DCV_Bucket_Back.png", {.at = {4, 278}, .scale = 0.9f});
    Char_Skeleton->addSprite("DCV_Bucket_Front.png", {.at = {4, 278}, .scale = 0.9f, .z = 1});
    Char_Skeleton->addSprite("DCV_Dog_Hand_Up.png", {.at = {4, 308}, .scale = 1.2f, .z = 1});
}

void DogCleanup_View1::Enter_Effect()
{
    audio::play("DCV_Puppy_Bark_SFX.mp3");
}

void DogCleanup_View1::Animation_Play()
{
    // The value that play returns becomes the delay, so the next random clip follows when that
    // time is up.
    schedule(&DogCleanup_View1::Animation_Play, Char_Skeleton->play(Random_Playful_Clip()));
}

void DogCleanup_View1::Open_Step()
{
    if (Tool_Index != End)
        return;
    Progress_Entry_Exit();
    Appriciation();
    End_After(2);
}

void DogCleanup_View1::View_Done()
{
    Game.IS_Print = true;
    Level_End();
}

void DogCleanup_View1::onTouchesMoved()
{
    if (Game.PopupOpen || Tool_Index == End)
        return;
    // The probe has to move with the puppy, because update tests catches on the probe and not on
    // the skeleton. Both keep their own height.
    for (Node* follower : std::initializer_list<Node*>{Char_Skeleton, Hit_Probe})
        follower->setPosition({Touch_Pos.x, follower->position().y});
}

void DogCleanup_View1::Spawn_Bone()
{
    Sprite* bone = addSprite("DCV_Bone.png", {.at = {random::below(2) == 0 ? -200 : 1300, -200}});
    bone->setTag(++Thrown_Count);
    const int Landing_X = 300 + random::below(601);
    const auto height = static_cast<float>(600 + random::below(101));
    const Action flight = together(jumpTo(2, {Landing_X, -90 - Game.Max_Gap_HEIGHT}, height), rotateBy(2, 360));
    bone->run(sequence(flight, removeSelf()));

    // The wait shrinks at every third throw: it is 1.7 s after throw 3, 1.4 s after throw 6, and
    // stays at the floor of 0.5 s from throw 15 on.
    if (Thrown_Count % 3 == 0)
        Throw_Interval = std::max(Throw_Interval - 0.3f, 0.5f);
    if (Caught_Count >= Bones_Needed)
        Finish_Step(1);
    else
        schedule(&DogCleanup_View1::Spawn_Bone, Throw_Interval);
}

// Catches at most one bone, the latest first.
void DogCleanup_View1::update(float)
{
    for (const auto& bone : children() | std::views::reverse) {
        if (bone->tag() > 0 && bone->opacity() != Caught && Probe_Meets(bone->box())) {
            // Stopping the flight also drops its closing removeSelf, so the bone stays in the
            // child list. The opacity mark then keeps it from being caught again.
            bone->stopActions();
            bone->setOpacity(Caught);
            bone->hide();
            return Genrate_Bone(0);
        }
    }
}

void DogCleanup_View1::Genrate_Bone(int rotation)
{
    BridgeClass::Vibrate(45);
    audio::play("DCV_Bone_Catch_SFX.mp3");
    ++Caught_Count;

    const int x = 180 + random::below(225), y = 151 + random::below(99);
    Bucket_Back->addSprite("DCV_Bone.png", {.at = {x, y}, .scale = 2, .rotation = static_cast<float>(rotation + 180)});
    // From the count, so that a catch made while the bar still rises is not lost.
    Progress_Fill->run(progressTo(0.02f, 100.0f * static_cast<float>(Caught_Count) / Bones_Needed));
}

} // namespace plimbury
