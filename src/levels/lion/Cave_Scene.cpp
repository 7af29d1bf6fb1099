/*
 * Builds the cave and plays the accident that opens the level. Nearly everything hangs on
 * Scenery_Layer, so shaking or zooming that one node moves the whole picture. The constructor adds
 * cave, debris, trolleys and tools in turn, then starts the lion's clips and calls Begin.
 * Enter_Effect shakes the ground, drops the tree and stones, and finishes the opening step. Loads,
 * logs and tools are made here already, hidden or off the screen, for the later steps to bring
 * out.
 */
#include "levels/lion/LionCleanup_View.h"
#include "levels/lion/Lion_Coat.h"

namespace plimbury {
namespace {

constexpr Vec2 Web_Places[] = {{597, 480}, {1052, 322}, {674, 403}};
constexpr Vec2 Log_Places[] = {{610, 138}, {742, 131}, {910, 118}};
constexpr Vec2 Stones_On_Roof[] = {{702, 567}, {788, 597}, {856, 579}, {778, 530}};
// Stone number i falls from Stones_On_Roof[i] to this place after Stone_Fall_Delays[i], so the
// three tables must keep the same length and order.
constexpr Vec2 Stone_Fall_Pos[] = {{663, 290}, {727, 372}, {793, 311}, {776, 208}};
constexpr float Stone_Fall_Delays[] = {1.35f, 1.3f, 1.25f, 1.2f};

constexpr Vec2 Leaves_On_Tree[] = {{-72, 278}, {56, 111},  {110, 260}, {-44, 118},
                                   {88, 330},  {-15, 351}, {-60, 380}, {-105, 161}};
// One place for every leaf on the tree. Collecting leaf i shows load i, so both tables need eight
// entries; the same holds for the three logs and four stones.
constexpr Vec2 Leaves_In_Trolley[] = {{188, 228}, {273, 244}, {223, 214}, {154, 218},
                                      {226, 223}, {240, 253}, {225, 238}, {221, 213}};
constexpr Vec2 Logs_In_Trolley[] = {{299, 236}, {224, 284}, {191, 264}};
constexpr Vec2 Stones_In_Trolley[] = {{292, 255}, {181, 261}, {284, 258}, {196, 253}};

// PREFIX1.png, PREFIX2.png and so on, one at each place.
std::vector<Sprite*> Add_Series(Node* parent, const char* prefix, std::span<const Vec2> places, Placement placement)
{
    std::vector<Sprite*> series;
    for (int number = 1; const Vec2 at : places) {
        // The placement is a copy, so overwriting its place for each sprite leaves the caller's
        // alone.
        placement.at = at;
        series.push_back(parent->addSprite(Numbered(prefix, number++), placement));
    }
    return series;
}

} // namespace

LionCleanup_View::LionCleanup_View()
    : Editing({.IS_Print = true, .Doors = true, .Rearm_Delay = 0.5f, .Hides_Icon_Ad = false})
{
    // Must come first, because the four methods that follow add their sprites to this layer.
    Scenery_Layer = add<Layer>();
    Add_Cave();
    Add_Debris();
    Add_Trolleys();
    Add_Tool_Icons();

    Add_Bar_And_Tool({0.5, 0.2});
    Web_Dust_Particle = Add_Web_Dust(*this);
    Saw_Particle = Add_Tool_Emitter("LCV_WoodCutPart_Particle.plist", {32, 212});

    // Needs the skeleton that Add_Cave makes, so it can't move ahead of it.
    Play_Animation();
    Begin(1, std::nullopt);
}

void LionCleanup_View::Add_Cave()
{
    BG_Sprite->remove(); // the background shakes with the rest
    // BG_Sprite is pointed at the new sprite, since the one it held has just been removed.
    BG_Sprite = Scenery_Layer->addSprite("LCV_BG.png", {.at = Screen_Centre});
    Back_Tree = Scenery_Layer->addSprite("LCV_Back_Tree.png", {.at = {397, 420}});
    Cave_Sprite = Scenery_Layer->addSprite("LCV_Cave.png", {.at = {682, 341}});
    Cave_Dirt = Scenery_Layer->addSprite("LCV_Cave_Dirt.png", {.at = {711, 323}, .scale = Item_Scale});
    Spider_Nets = Add_Series(Scenery_Layer, "LCV_SpiderNet_", Web_Places, {.scale = Item_Scale});
    Char_Skeleton = Add_Animal(Scenery_Layer, "Lion", "Happy", {.at = {764, 187}, .scale = Item_Scale - 0.25f});
    // The lion starts out unharmed. Its dirt, sores and splinters are shown when the leaves step
    // opens.
    Set_Lion_Hurt(false);
}

void LionCleanup_View::Add_Debris()
{
    Stones = Add_Series(Scenery_Layer, "LCV_Stone_", Stones_On_Roof, {.scale = Item_Scale});
    Front_Tree = Scenery_Layer->addSprite("LCV_Front_Tree2.png",
                                          {.at = {918, 148}, .scale = Item_Scale, .anchor = Vec2{0.3, 0}});
    // Stands tilted by 65 degrees, with its anchor on the right edge. Turning it to 0 about that
    // point lays it down.
    Fallen_Tree = Scenery_Layer->addSprite(
        "LCV_Fallen_Tree.png", {.at = {963, 134}, .scale = Item_Scale, .anchor = Vec2{1, 0.3}, .rotation = 65});
    // The leaves are children of the tree, so they fall with it, and their places are counted from
    // the tree's own corner.
    Tree_Leaves = Add_Series(Fallen_Tree, "LCV_Tree_Leaf_", Leaves_On_Tree, {});
    Front_Stone = Scenery_Layer->addSprite("LCV_Front_Stone.png", {.at = {899, 164}, .scale = Item_Scale});
    // The logs wait hidden until the sawing brings them out. Their z of 2 puts them above the
    // fallen tree, which is raised to 1.
    Tree_Logs = Add_Series(Scenery_Layer, "LCV_Tree_Cut_", Log_Places, {.scale = Item_Scale, .z = 2, .hidden = true});
}

void LionCleanup_View::Add_Trolleys()
{
    // Parked off the left edge. Sliding 800 to the right brings this trolley from -577 to 223.
    Leaf_Trolley = Scenery_Layer->addSprite("LCV_Trolly_Back.png", {.at = {-577, 184}, .scale = Item_Scale});
    // The loads are children of their trolley, so what has been collected leaves with it.
    Trolley_Leaves = Add_Series(Leaf_Trolley, "LCV_Trolly_Leaf_", Leaves_In_Trolley, {.hidden = true});

    Log_Trolley = Scenery_Layer->addSprite("LCV_Trolly_Front.png", {.at = {-536, 117}, .scale = Item_Scale});
    Trolley_Logs = Add_Series(Log_Trolley, "LCV_Trolly_Wood_", Logs_In_Trolley, {.hidden = true});

    Stone_Trolley = Scenery_Layer->addSprite("LCV_Trolly_Front.png", {.at = {-536, 117}});
    Trolley_Stones = Add_Series(Stone_Trolley, "LCV_Trolly_Stone_", Stones_In_Trolley, {.scale = 0.8f, .hidden = true});

    // These loads are lifted in front of the others in the same trolley, which keep the order in
    // which they were added.
    for (Sprite* inFront : {Trolley_Leaves[0], Trolley_Leaves[2], Trolley_Logs[0], Trolley_Logs[1]})
        inFront->setZ(1);
}

void LionCleanup_View::Add_Tool_Icons()
{
    // Icon and tool in hand share a grip, so picture, scale and anchor are taken from it and can't
    // drift apart.
    const auto addIcon = [this](const Grip& grip, Vec2 at) {
        return Scenery_Layer->addSprite(grip.Picture, {.at = at, .scale = grip.Scale, .anchor = grip.Anchor});
    };
    // Waits on the right, unlike the other tools: the saw slides 500 to the left, from 1540 to
    // 1040.
    Saw_Icon = Scenery_Layer->addSprite("LCV_Wood_Cutter_Thumb.png", {.at = {1540, 64}, .scale = Item_Scale});
    Web_Tool_Icon = addIcon(Duster_Grip, {-676, 98});
    Dirt_Tool_Icon = addIcon(Feather_Duster_Grip, {-583, 178});
}

void LionCleanup_View::Set_Lion_Hurt(bool isHurt)
{
    // The marks are part of the skeleton, so they are shown or hidden by the alpha of their slots
    // rather than by sprites of their own.
    const float alpha = isHurt ? 1 : 0;
    Char_Skeleton->setSlotsAlpha(Lion_Dirt, alpha);
    Char_Skeleton->setSlotsAlpha(Lion_Sores, alpha);
    Char_Skeleton->setSlotsAlpha(Lion_Splinters, alpha);
}

void LionCleanup_View::Play_Animation()
{
    constexpr const char* clips[] = {"Happy", "Eyes_Moving", "Angry"};
    // Schedules itself again with the value that play returns, so one clip leads to the next. The
    // 3 must match the number of clips, as it yields an index from 0 to 2.
    schedule(&LionCleanup_View::Play_Animation, Char_Skeleton->play(clips[random::below(3)]));
}

// The ground shakes, the tree falls and the stones come off the roof.
void LionCleanup_View::Enter_Effect()
{
    audio::play("LCV_Tree_Falling_SFX.mp3");
    Scenery_Layer->run(repeat(10, Nudge(0.1f, {10, 10})));
    // The tree is brought forward just before it starts to fall, so that it comes down in front.
    // It starts at 0.7 s and lies flat at 1.2 s.
    Fallen_Tree->run(after(0.7f, call([this] { Fallen_Tree->setZ(1); }), rotateTo(0.5f, 0)));
    // The last stone in the list goes first, at 1.2 s, just as the tree lands. The first stone
    // follows last, at 1.35 s.
    for (std::size_t i = 0; i < Stones.size(); ++i)
        Stones[i]->run(after(Stone_Fall_Delays[i], moveTo(0.5f, Stone_Fall_Pos[i])));
    Finish_Step(1.5f);
}

} // namespace plimbury
