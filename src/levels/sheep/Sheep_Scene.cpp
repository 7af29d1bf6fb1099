/*
 * Builds the pen and plays the entrance. The constructor makes everything up front, with what
 * comes later hidden, transparent or far to one side. Two skeletons share the part of the sheep:
 * one seen from the side for running, one from the front for the leaves, bath and wool.
 * Enter_Effect sends the side one across while the floor leaves appear behind it, then finishes
 * into the first step.
 */
#include "levels/common/Scenery.h"
#include "levels/common/Tools.h"
#include "levels/sheep/Sheep_Cleanup_View.h"
#include "levels/sheep/Sheep_Coat.h"

namespace plimbury {
namespace {

// From right to left: the running sheep sheds the last one first.
constexpr Vec2 Leaves_On_Floor[] = {{794, 304}, {900, 238}, {830, 196}, {873, 110}, {740, 68},  {743, 243}, {657, 307},
                                    {520, 222}, {597, 117}, {679, 161}, {432, 300}, {379, 219}, {455, 111}, {335, 48},
                                    {249, 199}, {256, 330}, {129, 198}, {75, 77},   {74, 278},  {178, 82},  {305, 131}};

// The place in the list is the leaf's number, which names its picture, its skeleton slot and its
// match in the bucket. Leaves_In_Bucket must therefore keep the same length and order.
constexpr Vec2 Leaves_On_Coat[] = {{562, 485}, {675, 457}, {653, 302}, {519, 262}, {575, 248}, {622, 185}, {656, 125}};
constexpr Vec2 Leaves_In_Bucket[] = {{115, 157}, {202, 158}, {310, 165}, {340, 167},
                                     {155, 158}, {212, 157}, {130, 180}};

// Tufts 6 and 9, the ruff, stay on the sheep.
constexpr struct {
    // Written out since the numbers have gaps; it names both the picture and the slot, as in
    // Cotton_7.
    int Number;
    Vec2 Place;
} Tufts_On_Coat[] = {{1, {612, 221}}, {2, {672, 215}}, {3, {634, 183}}, {4, {550, 205}},
                     {5, {573, 235}}, {7, {577, 179}}, {8, {614, 251}}};
// Filled in the order of dropping, so there must be at least as many places as tufts, here 7 of
// each.
constexpr Vec2 Wool_In_Bucket[] = {{207, 148}, {282, 153}, {350, 158}, {135, 153}, {75, 168}, {130, 165}, {233, 163}};

} // namespace

Sheep_Cleanup_View::Sheep_Cleanup_View() : Editing({.Background = "SHCV_BG.png", .IS_Print = true, .Doors = true})
{
    Add_Landscape();
    Add_Mess();
    Add_Sheep();
    Add_Coat_Targets();
    Add_Tool_Icons();
    Add_Bucket();

    Add_Bar_And_Tool();
    Bubbles_Emitter = Add_Sponge_Bubbles(*this);
    Shower_Emitter = Add_Shower_Spray(*this);
    Towel_Emitter = Add_Towel_Dust(*this);
    Dryer_Emitter = Add_Tool_Emitter("SHV_Dryer_Particle.plist", {23, 19});
    Dryer_Emitter->setGrouped(true);
    // No second time is passed: Enter_Effect itself leads on to the first step with Finish_Step.
    Begin(0.5f, std::nullopt);
}

void Sheep_Cleanup_View::Add_Landscape()
{
    Add_Windmill(this, "PCV_Wildmill.png", {.at = {858, 482}, .scale = Item_Scale - 0.2f}, "PCV_Mill.png", {105, 259},
                 4);
    Butterfly_Sprite = Add_Butterfly(this, 0);
    Flutter_Across(Butterfly_Sprite, 395, 511);
    BG_Front = addSprite("SHCV_BG_Front.png", {.at = Screen_Centre});
}

void Sheep_Cleanup_View::Add_Mess()
{
    Floor_Dust = addSprite("SHCV_Floor_Dust.png", {.at = {536, 243}, .scale = Item_Scale});
    for (const Vec2 at : Leaves_On_Floor) {
        // The places are fixed, while picture and turn are drawn anew for each leaf. They stay
        // hidden until Enter_Effect shows them.
        const std::string picture = Numbered("SHCV_Floor_Leavs_", random::between(1, 3));
        const auto turn = static_cast<float>(random::between(1, 360));
        Floor_Leaf.push_back(addSprite(picture, {.at = at, .scale = Item_Scale, .rotation = turn, .hidden = true}));
    }
}

void Sheep_Cleanup_View::Add_Sheep()
{
    // Hidden until Walk_Back_In swaps it for the side view. The drops and foam go on this one
    // because it is the one washed.
    Char_Skeleton =
        Add_Animal(this, "Front_Sheep", "Sad", {.at = {606, 65}, .scale = Item_Scale - 0.25f, .hidden = true});
    Coat.Add_Drops(Char_Skeleton, Sheep_Drops);
    Coat.Add_Foam(Char_Skeleton, Sheep_Foam_Spots,
                  {.Scale = 1.3f, .Scale_Spread = 0.6f, .Least_Turn = 1, .Most_Turn = 360});

    Side_Skeleton = Add_Animal(this, "Side_Sheep", "Running_2", {.at = {-404, 32}, .scale = Item_Scale - 0.2f});
    for (const int number : {1, 2, 3}) {
        const std::string file = Numbered("SHPV_Leaf", number, "_Fall_Particle.plist");
        // As children of the running sheep the emitters travel with it.
        Leaf_Fall_Emitter.push_back(Add_Emitter(Side_Skeleton, file, {.at = {43, 588}, .scale = 3}));
    }
}

void Sheep_Cleanup_View::Add_Coat_Targets()
{
    const auto addTarget = [this](std::string_view picture, std::string_view slot, int number, Vec2 at) {
        Sprite* target = addSprite(Numbered(picture, number), {.at = at, .scale = Item_Scale, .opacity = 0});
        // Pull_From_Coat uses this name to find the slot; the empty ending turns number 3 into
        // Leaf_3 with no file suffix.
        target->setName(Numbered(slot, number, ""));
        return target;
    };
    for (int number = 1; const Vec2 at : Leaves_On_Coat)
        Leaf_Hit.push_back(addTarget("SHCV_BodyLeaf_", "Leaf_", number++, at));
    for (const auto& [number, at] : Tufts_On_Coat)
        Cotton_Hit.push_back(addTarget("SHCV_Body_Cotton_", "Cotton_", number, at));
}

void Sheep_Cleanup_View::Add_Tool_Icons()
{
    Vacuum_Icon = Add_Icon(Leaf_Vacuum_Grip, {1572, 126});
    Sponge_Icon = Add_Icon(Sponge_Grip, {1510, 104});
    Shower_Icon = Add_Icon(Shower_Grip(), {1520, 51});
    Towel_Icon = Add_Icon(Towel_Grip, {1475, 123});
}

void Sheep_Cleanup_View::Add_Bucket()
{
    Bucket_Back = addSprite("HCV_Bucket_Back.png", {.at = {-498, 78}, .scale = Item_Scale});
    for (int number = 1; const Vec2 at : Leaves_In_Bucket)
        Bucket_Leaf.push_back(Bucket_Back->addSprite(Numbered("SHCV_BodyLeaf_", number++), {.at = at, .hidden = true}));
    for (const Vec2 at : Wool_In_Bucket)
        Bucket_Wool.push_back(Bucket_Back->addSprite("SHCV_Basket_Wool.png", {.at = at, .hidden = true}));
    // Added after the leaves and wool to stand in front of them.
    Bucket_Back->addSprite("HCV_Bucket_Front.png", {.at = Bucket_Back->middle()});
}

// The sheep runs through the pen, and leaves settle behind it.
void Sheep_Cleanup_View::Enter_Effect()
{
    audio::play("Sheep_Sound_SFX.mp3");
    std::ranges::for_each(Leaf_Fall_Emitter, &ParticleSystem::restart);
    Effect_Id = audio::loop("CCV_Cow_walk.mp3");
    Side_Skeleton->run(moveTo(10, {1400, Side_Skeleton->position().y}));

    BG_Front->run(after(2.5f, repeat(3, sequence(sound("SHCV_Leaf_Drop_SFX.mp3"), delay(2)))));
    // The 21 leaves appear from the last to the first, starting at 2.5 seconds and then every 0.3.
    // The final one shows at 8.5, well before the step ends at 10.1.
    for (float wait = 2.5f; Sprite * leaf : Floor_Leaf | std::views::reverse) {
        leaf->run(after(wait, engine::show()));
        wait += 0.3f;
    }
    Finish_Step(10.1f);
}

void Sheep_Cleanup_View::Play_Happy_Animation()
{
    Play_One_Of("Ch_Ex_", 3);
    schedule(&Sheep_Cleanup_View::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

void Sheep_Cleanup_View::Play_Sad_Animation()
{
    audio::play("Ch_Sad.mp3");
    Char_Skeleton->loop("Sad");
}

} // namespace plimbury
