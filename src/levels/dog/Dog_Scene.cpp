/*
 * Builds the puppy's yard in the constructor and holds the short mood changes. Much is made in
 * advance and kept hidden, transparent or far to the right until a step needs it, such as the
 * stains on the house and the food. The order of building matters: foam and drops are added to the
 * puppy and the carried food to Tool_Sprite, so these have to exist first. Moods are chained with
 * schedule, the value returned by play setting when the next one begins.
 */
#include "levels/common/Scenery.h"
#include "levels/dog/DogCleanup_View.h"
#include "levels/dog/Dog_Coat.h"
#include "levels/dog/Yard.h"

namespace plimbury {
namespace {

constexpr Vec2 House_Stains[] = {{115, 207}, {403, 481}, {270, 536}, {512, 344}};

constexpr Vec2 Food_In_Bowl[] = {{67, 103},  {109, 98},  {151, 102}, {191, 107}, {99, 118},  {137, 118},
                                 {176, 122}, {121, 108}, {162, 110}, {77, 122},  {116, 128}, {147, 133},
                                 {189, 122}, {152, 107}, {104, 112}, {99, 127},  {139, 120}, {176, 125}};

// Called once for the bowl's icon and once for Tool_Sprite, so both get the same eighteen hidden
// pieces in the same order. FoodEat_Action relies on that order when it empties the carried set
// from the back.
std::vector<Sprite*> Add_Food(Node* bowl)
{
    std::vector<Sprite*> pieces;
    for (const Vec2 at : Food_In_Bowl)
        pieces.push_back(bowl->addSprite("DCV_Bowl_Food.png", {.at = at, .hidden = true}));
    return pieces;
}

} // namespace

const std::array<DogCleanup_View::Puddle, 3> DogCleanup_View::Puddles{{
    {{{852, 95}, Item_Scale}, {884, 102}, Item_Scale - 0.2f, {887, 106}, 0.05},
    {{{978, 290}, Item_Scale}, {939, 299}, Item_Scale - 0.35f, {939, 296}, 0.2},
    {{{598, 303}, 1}, {659, 300}, Item_Scale - 0.35f, {639, 305}, 0.05},
}};

DogCleanup_View::DogCleanup_View()
    : Editing({.Background = "CCV_BG.png", .IS_Print = true, .Doors = true, .Rearm_Delay = 0.5f})
{
    // This node has no picture and is there to be busy: Genrate_Splash runs a delay on it, and
    // Is_Gate_Shut asks whether that is over.
    Busy_Node = addSprite();
    Click_Cooldown = addSprite();
    Done_Flag = addSprite({}, {.opacity = Idle});
    Yard_Sprite = Add_Yard(this);
    Flutter_Away(Add_Butterfly(this, 1));
    Flutter_Upwards(Add_Butterfly(this, 1));
    Done_Btn = addSprite("BT_Done.png", {.at = {332, 437}, .scale = 0, .z = 3, .opacity = Idle, .hidden = true});
    // Pictures are numbered from 1 in table order. Tap_Puddles and Vaccume_Action use a sprite's
    // place in Floor_Puddle as the index into Puddles, so the two lists have to keep the same
    // order.
    for (int number = 1; const Puddle& puddle : Puddles)
        Floor_Puddle.push_back(addSprite(Numbered("DCV_Floor_Mud_", number++), puddle.Place));
    Add_House();

    Char_Skeleton = Add_Puppy(this, "Normal", {.at = Puppy_Home, .scale = Item_Scale - 0.2f});
    Coat.Add_Drops(Char_Skeleton, Dog_Drops);
    Coat.Add_Foam(Char_Skeleton, Foam_Spot, {.Scale_Spread = 0.3f, .Least_Turn = 1, .Most_Turn = 360});

    Add_Tool_Icons();
    Add_Side_Panel();
    Add_Bar_And_Tool({0.5, 0.5});
    Add_Carried_Things();

    Begin(0.5f, 0.5f);
    schedule(&DogCleanup_View::Play_Idel_Animation, 3);
}

void DogCleanup_View::Add_House()
{
    House_Sprite = addSprite("DCV_House_1.png", {.at = {298, 318}, .scale = Item_Scale});
    House_Grass = addSprite("DCV_House_Grass.png", {.at = {298, 318}, .scale = Item_Scale});
    // Dirt and web share one position, and WebClean_Action copies the dirt's opacity to the web,
    // so the two fade as one.
    House_Dirt = addSprite("DCV_House_Dirt.png", {.at = {332, 358}});
    Spider_Web = addSprite("DCV_House_Spiderweb.png", {.at = {332, 358}});
    House_Banner = addSprite("DCV_House_Banner_1.png", {.at = {316, 366}, .scale = Item_Scale, .rotation = -35});
    for (int number = 1; const Vec2 at : House_Stains)
        House_Mud.push_back(addSprite(Numbered("DCV_House_Mud_", number++), {.at = at, .opacity = 0}));
}

void DogCleanup_View::Add_Tool_Icons()
{
    Vacuum_Icon = addSprite("PCV_Vaccum_Thumb.png", {.at = {1579, 122}, .scale = Item_Scale, .anchor = Vec2{0.8, 0.8}});
    Sponge_Icon = Add_Icon(Sponge_Grip, {1540, 91});
    Shower_Icon = Add_Icon(Shower_Grip(), {1571, 59});
    Towel_Icon = Add_Icon(Towel_Grip, {1543, 123});
    Web_Cleaner_Icon = Add_Icon(Dog_Duster_Grip, {1535, 90});
    Food_Bowl = Add_Icon(Bowl_Grip, {1532, 63});
    Bowl_Food = Add_Food(Food_Bowl);
    Food_Bowl->addSprite("DCV_Bowl_Front.png", {.at = Food_Bowl->middle()});
    Food_Packet = Add_Icon(Packet_Grip, {1358, 85});
    Food_Packet->hide(); // it waits so near that the widest screens would show its edge
}

void DogCleanup_View::Add_Carried_Things()
{
    Carried_Food = Add_Food(Tool_Sprite);
    Carried_Bowl_Front = Tool_Sprite->addSprite("DCV_Bowl_Front.png", {.at = {131, 68}, .hidden = true});
    Bubbles_Emitter = Add_Sponge_Bubbles(*this);
    Shower_Emitter = Add_Shower_Spray(*this);
    Towel_Emitter = Add_Towel_Dust(*this);
    Web_Dust_Emitter = Add_Web_Dust(*this);
    Vacuum_Emitter = Add_Vacuum_Dust(*this);
    Dog_Food_Emitter = Add_Emitter(this, "DCV_dogfood_prtcl.plist", {.at = {1030, 181}, .z = 2});
    Dog_Food_Emitter->setGrouped(true);
}

void DogCleanup_View::Enter_Effect()
{
    audio::play("DCV_Puppy_Bark_SFX.mp3");
}

void DogCleanup_View::Play_Idel_Animation()
{
    schedule(&DogCleanup_View::Play_Normal_Animation, Char_Skeleton->play("Eyes_Moving"));
}

void DogCleanup_View::Play_Happy_Animation()
{
    schedule(&DogCleanup_View::Play_Sad_Animation, Char_Skeleton->play("Happy"));
}

void DogCleanup_View::Play_Random_Animation()
{
    Char_Skeleton->loop(Random_Playful_Clip());
}

} // namespace plimbury
