/*
 * Builds the pond and everything its steps will need, much of it hidden or parked beyond the
 * sides. Layers depend on z first and then on the order of adding, so water and crocodile come
 * before the banks, and bin and cart get their front last. Several lists are filled in parallel,
 * and one index then finds a thing in the pond and its copy in the cart or bin. The entry effect
 * raises the crocodile and sets the weeds moving. The happy animation hands back to the sad one by
 * itself.
 */
#include "levels/crocodile/Crocodile_Skin.h"
#include "levels/crocodile/Crocodile_View_1.h"

namespace plimbury {
namespace {

constexpr float Tap_Scale = Item_Scale + 0.1f;
// Shared by the sponge icon and the tool in hand, so the foam keeps its place when the sponge is
// picked up.
constexpr Vec2 Soap_On_Sponge{108, 171};

constexpr Vec2 Lotus_Places[] = {{140, 519}, {408, 488}, {820, 532}};
// Two neighbouring entries make a pair, and the last pair is added last and so lies on top.
constexpr Vec2 Creeper_Places[] = {{543, 334}, {821, 340}, {516, 309}, {795, 311}, {537, 332}, {840, 333}};

// Add_Pond_Mess walks this together with Creeper_Places, so both need the same length, now six.
constexpr struct {
    Vec2 In_Pond, In_Bin;
} Garbage_Places[] = {
    {{433, 317}, {165, 245}}, {{528, 350}, {150, 250}}, {{617, 349}, {277, 333}},
    {{678, 309}, {134, 345}}, {{780, 320}, {288, 412}}, {{882, 313}, {141, 412}},
};

// The order sets the picture number and the index that pond and cart share. In_Cart is measured
// within the cart.
constexpr struct Weed {
    Vec2 In_Pond, In_Cart;
    // Bottom middle by default, so that a weed turns about its foot when it sways.
    Vec2 Anchor = {0.5, 0};
    bool Breathes = false; // the others sway
    bool Hidden = false;
} Weeds[] = {
    {.In_Pond = {259, 456}, .In_Cart = {180, 290}, .Breathes = true},
    {.In_Pond = {483, 403}, .In_Cart = {200, 290}, .Anchor = {0, 0}},
    {.In_Pond = {412, 259}, .In_Cart = {220, 290}, .Breathes = true, .Hidden = true},
    {.In_Pond = {565, 253}, .In_Cart = {200, 290}, .Hidden = true},
    {.In_Pond = {756, 262}, .In_Cart = {180, 290}, .Hidden = true},
    {.In_Pond = {366, 453}, .In_Cart = {200, 290}, .Breathes = true},
    {.In_Pond = {992, 416}, .In_Cart = {220, 290}},
};

constexpr struct {
    Vec2 At;
    bool Flipped = false;
} Fallen_Leaves[] = {
    {{156, 326}},       {{303, 229}}, {{361, 65}, true}, {{511, 114}},       {{456, 200}, true}, {{802, 195}},
    {{655, 154}, true}, {{659, 49}},  {{823, 83}, true}, {{588, 236}, true}, {{187, 424}, true}, {{503, 26}},
};

} // namespace

// The order matters: parts with the same z cover the ones added before them, and the tool parts
// need the tool sprite. Begin comes last, when the scene is complete.
Crocodile_View_1::Crocodile_View_1()
    : Editing({.Background = "COCOD_BG_Front.png",
               .Direction = 3,
               .IS_Print = true,
               .Doors = true,
               .Return_Time = 0.2f,
               .Hides_Buttons = false,
               .Pick_Sound = "Button_Press.mp3",
               .Hides_Icon_Ad = false})
{
    Add_Water();
    Charcter_Create();
    Add_Pond_Mess();
    Add_Banks();
    Add_Tap();
    Add_Cart();
    Blower_Icon = addSprite("COCOD_Blower.png", {.at = {215 - Game.Max_Gap_WIDTH - 1000, 178},
                                                 .scale = Item_Scale,
                                                 .z = 1,
                                                 .anchor = Vec2{0.8, 0.9},
                                                 .hidden = true});
    Add_Dustbin();
    Add_Tool_Icons();

    Add_Bar_And_Tool({0.8, 0.8});
    Progress_Back->setZ(1);
    Hit_Probe->setPicture("BT_Done.png");
    Hit_Probe->setScale(0.4f);
    Add_Tool_Parts();

    Begin(0.1f, 1);
}

void Crocodile_View_1::Add_Water()
{
    Water_Sprite = addSprite("COCOD_Water.png", {.at = {571, 311}});
    for (int number = 1; const Vec2 at : Lotus_Places) {
        // The time is drawn once for each lotus and reused on every lap. Laps after the first
        // start at x = 1200 and cover 2200 in that time, so they run faster than the first.
        const Tween drift = moveTo(30 + 10 * random::fraction(), {-1000, at.y});
        Lotus_Sprites.push_back(addSprite(Numbered("COCOD_Lotuse_", number++), {.at = at}));
        // Hidden for the jump from the left end to the right one, and shown again as the next lap
        // starts.
        Lotus_Sprites.back()->run(forever(engine::show(), drift, engine::hide(), place({1200, at.y})));
    }
}

void Crocodile_View_1::Charcter_Create()
{
    Char_Skeleton = Add_Animal(this, "Crocodile", "Sad", {.at = {663, -383}, .scale = Item_Scale - 0.3f});
    // Of all its litter it wears only what can be picked off.
    Char_Skeleton->setSlotsAlpha(Crocodile_Litter, 0);
    // Slot, hidden sprite and picture number follow the order of Crocodile_Leaves, so an index
    // into Croc_Leaves also serves Show_Body_Leaf.
    for (int number = 1; const auto& leaf : Crocodile_Leaves) {
        Char_Skeleton->setSlotAlpha(leaf.Slot, 1);
        Croc_Leaves.push_back(Char_Skeleton->addSprite(Numbered("COCOD_LeafDirt_", number++),
                                                       {.at = leaf.At, .scale = 1.3f, .hidden = true}));
    }
    Foam_Position_Method();
}

void Crocodile_View_1::Foam_Position_Method()
{
    constexpr float dropScale = 4.3f;
    // Each drop waits longer than the one before.
    const auto drip = [number = 0.0f]() mutable {
        // The drop slides down by 30, shrinks to nothing and is put back up while it can't be
        // seen, so the round can repeat from the same place.
        return after(0.36f * ++number, scaleTo(0.3f, dropScale), moveBy(0.5f, {0, -30}), scaleTo(0.2f, 0),
                     moveBy(0, {0, 30}));
    };
    Skin.Add_Drops(Char_Skeleton, Crocodile_Drops, drip, "COCOD_WaterDrop.png", dropScale);
    Skin.Add_Foam(Char_Skeleton, Crocodile_Foam_Spots,
                  {.Picture = "COCOD_Foam.png",
                   .Scale = 1.9f,
                   .Scale_Spread = 0.5f,
                   .Least_Turn = 1,
                   .Most_Turn = 360,
                   .Swell = 0.1f,
                   .Swell_Time = 1});
}

void Crocodile_View_1::Add_Pond_Mess()
{
    // One loop fills both lists because there are six creepers and six pieces of rubbish.
    for (int i = 0; i < std::ssize(Creeper_Places); ++i) {
        Creepers.push_back(
            addSprite(Numbered("COCOD_Creeper_", i + 1), {.at = Creeper_Places[i], .scale = Item_Scale, .z = 1}));
        Pond_Garbage.push_back(
            addSprite("COCOD_LeafGarbage.png", {.at = Garbage_Places[i].In_Pond, .scale = Item_Scale, .z = 1}));
    }
    // Only the pair on top can be pulled out.
    for (Sprite* creeper : std::span(Creepers).first(4))
        creeper->setTag(Tag_Locked);

    for (int number = 1; const Weed& weed : Weeds)
        Pond_Algae.push_back(addSprite(Numbered("COCOD_Algea_", number++),
                                       {.at = weed.In_Pond, .z = 1, .anchor = weed.Anchor, .hidden = weed.Hidden}));
}

void Crocodile_View_1::Add_Banks()
{
    BG_Top = addSprite("COCOD_BG_Top.png", {.at = {568, 630}, .z = 1});
    // The background is raised to the layer of the banks, which leaves the water and the crocodile
    // behind it.
    BG_Sprite->setZ(1);
    Water_Plant = addSprite("COCOD_WaterPlant.png", {.at = {602, 548}, .z = 1});
    Flower_Sprite = addSprite("COCOD_Flower.png", {.at = {651, 396}, .z = 1});
    Border_Sprite = addSprite("COCOCD_Border.png", {.at = {636, 401}, .z = 1});
    for (int number = 1; const auto& [at, flipped] : Fallen_Leaves)
        Bank_Leaves.push_back(addSprite(number++ % 2 == 1 ? "COCOD_Leaf_2.png" : "COCOD_Leaf_1.png",
                                        {.at = at, .scale = Item_Scale, .z = 1, .flipped = flipped}));
}

void Crocodile_View_1::Add_Tap()
{
    Knob_Sprite = addSprite("COCOD_Knob.png", {.at = {1033, 125}, .scale = Tap_Scale, .z = 1});
    Back_Pipe = addSprite("COCOD_BackPipe.png", {.at = {1907, 236}, .scale = Tap_Scale, .z = 2});
    Valve_Sprite = addSprite("COCOD_Valve_1.png", {.at = {1038, 193}, .scale = Tap_Scale, .z = 1});
    // A child of the pipe, so it comes along when the pipe moves, and z = -1 keeps it behind it.
    Pipe_Water = Back_Pipe->addSprite("COCOD_Water_1.png",
                                      {.at = {-62, 479}, .z = -1, .anchor = Vec2{0.85, 0.8}, .hidden = true});
    // The pulse runs even while the water is hidden, so opening the valve only has to show it.
    Pipe_Water->run(forever(Pulse(0.5f, 0.95f, 1)));
}

void Crocodile_View_1::Add_Cart()
{
    Cart_Back = addSprite("COCOD_TrollyBack.png", {.at = {-825, 150}, .scale = 0.8f, .z = 1, .hidden = true});
    for (int number = 1; const Weed& weed : Weeds)
        Cart_Algae.push_back(
            Cart_Back->addSprite(Numbered("COCOD_Algea_", number++), {.at = weed.In_Cart, .hidden = true}));
    // Added after the weeds, so they lie between the back and the front of the cart.
    Cart_Front = Cart_Back->addSprite("COCOD_TrollyFront.png", {.at = Cart_Back->middle()});
}

void Crocodile_View_1::Add_Dustbin()
{
    Dustbin_Back = addSprite("COCOD_DustbinBack.png", {.at = {-750, 150}, .scale = 0.5f, .z = 1, .hidden = true});
    for (int number = 1; const auto& garbage : Garbage_Places) {
        // There is one leaf for each rubbish place, so Crocodile_Leaves may not have more than six
        // entries. They wait above the bin and fall from there.
        Bin_Leaves.push_back(
            Dustbin_Back->addSprite(Numbered("COCOD_LeafDirt_", number),
                                    {.at = {205, 450}, .scale = number == 3 ? 0.6f : 0.8f, .hidden = true}));
        Bin_Garbage.push_back(Dustbin_Back->addSprite("COCOD_LeafGarbage.png", {.at = garbage.In_Bin, .hidden = true}));
        ++number;
    }
    // Picture numbers run from one, while Bin_Creepers is indexed from zero by Creeper_Pair.
    for (const int pair : {1, 2, 3})
        Bin_Creepers.push_back(
            Dustbin_Back->addSprite(Numbered("COCOD_DusbinCreepr_", pair), {.at = {225, 260}, .z = 1, .hidden = true}));
    // Has the same z as the creepers but is added later, so it covers them as well as the rubbish.
    Dustbin_Front = Dustbin_Back->addSprite("COCOD_DustbinFront.png", {.at = Dustbin_Back->middle(), .z = 1});
}

void Crocodile_View_1::Add_Tool_Icons()
{
    // The icons start hidden as well as far out to a side, such as x = 1950 or -800.
    const auto addIcon = [this](const char* picture, Vec2 at, float scale = Item_Scale) {
        return addSprite(picture, {.at = at, .scale = scale, .z = 1, .hidden = true});
    };
    Tong_Icon = addIcon("COCOD_Tong.png", {1950, 100}, 0.5f);
    Sponge_Plate =
        addSprite("LCV_Wood_Plate_Thumb.png", {.at = {1910, 104}, .scale = Item_Scale, .z = 1, .flipped = true});
    Sponge_Icon = addIcon("COCOD_Sponge.png", {1950, 175});
    // Scale 0 hides it without hiding the node, and Bottol_Action then scales it up to 1.
    Sponge_Foam = Sponge_Icon->addSprite("COCOD_White.png", {.at = Soap_On_Sponge, .scale = 0, .z = 1});
    Bottle_Icon = addIcon("COCOD_Bottle_1.png", {-800, 150});
    Towel_Icon = addIcon("COCOD_Towel_Thumb.png", {1893, 129});
    Magnifier_Icon = addIcon("COCOD_Megnifire_Glass.png", {1935, 125});
}

// Hangs the extras on the one Tool_Sprite that the steps share, so parts such as the creeper and
// the foam have to be shown and hidden with the tool they belong to.
void Crocodile_View_1::Add_Tool_Parts()
{
    Blower_Air = Add_Emitter(Tool_Sprite, "COCOD_BlowerAir.plist", {.at = {44, 44}, .z = -1});
    Blower_Air->setGrouped(true);
    // Made without a picture; Catch_Creepers sets the one for the pair it has caught.
    Held_Creeper = Tool_Sprite->addSprite({}, {.at = {55, 110}, .z = 2, .hidden = true});
    // Has no place yet, because Catch_Creepers puts it on the middle of the tool.
    Tong_Up = Tool_Sprite->addSprite("COCOD_TongUp.png", {.z = 2, .hidden = true});
    Tool_Foam = Tool_Sprite->addSprite("COCOD_White.png", {.at = Soap_On_Sponge, .z = 1, .hidden = true});
    Sponge_Particle = Add_Emitter(Tool_Sprite, "COCOD_Sponge_Particle.plist", {.at = {86, 70}, .z = 1});
}

void Crocodile_View_1::Enter_Effect()
{
    // Rises from y = -383 to 117 in two seconds, then roars.
    Char_Skeleton->run(sequence(moveBy(2, {0, 500}), sound("COCOD_Roar_SFX.mp3")));
    for (std::size_t i = 0; i < Pond_Algae.size(); ++i) {
        const Action wave = Weeds[i].Breathes ? Pulse(1, 0.65f, 0.7f) : sequence(rotateTo(1, 5), rotateTo(1, -5));
        // The wait is inside the loop, 0.1 s for the first weed and 0.7 for the seventh, so their
        // rounds differ in length and they drift out of step.
        Pond_Algae[i]->run(forever(delay(0.1f * static_cast<float>(i + 1)), wave));
    }
}

void Crocodile_View_1::Play_Happy_Animation()
{
    audio::play("Zorq_Happy_SFX_1.mp3");
    // What play returns is used as the delay, so the sad animation follows when the happy one is
    // over.
    schedule(&Crocodile_View_1::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

// Loops until another animation replaces it, so it serves as the resting mood between successes.
void Crocodile_View_1::Play_Sad_Animation()
{
    audio::play("Ch_Sad.mp3");
    Char_Skeleton->loop("Sad");
}

} // namespace plimbury
