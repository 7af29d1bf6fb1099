/*
 * Builds the hen house as one tree of sprites and then starts the view. The constructor calls its
 * helpers in drawing order, because siblings with the same z are drawn in the order they were
 * added: what lies outside first, then the room, the hens, the mess, the tools and last the popup.
 * Tools and food start outside the picture, and bubbles, popup and countdown start at scale 0, so
 * that a step only has to slide or grow them. Sprites that come in sets are stored in the order of
 * their place tables, and the steps rely on those positions to tell them apart.
 */
#include "levels/hen/Hen_Cleanup_View.h"

namespace plimbury {
namespace {

// This table and the next three are read with the same hen index, so entry 2 of each belongs to
// hen 2. Each needs at least Hen_Count entries.
constexpr Vec2 Nest_Places[] = {{335, 367}, {507, 367}, {665, 367}, {831, 367}};
constexpr Vec2 Hen_Places[] = {{336, 348}, {503, 348}, {665, 348}, {830, 348}};
constexpr Vec2 Bubble_Places[] = {{357, 512}, {505, 512}, {689, 512}, {832, 512}};
constexpr Vec2 Beak_Places[] = {{379, 483}, {466, 488}, {711, 484}, {793, 487}};

// The order is part of the data in the tables given to Add_Series: moving an entry gives another
// picture to that place.
constexpr Vec2 Web_Places[] = {{128, 381}, {290, 277}, {856, 251}, {970, 408}};
constexpr Vec2 Grass_Places[] = {{259, 122}, {486, 127}, {786, 118}, {930, 110}, {658, 142}, {650, 95}};
constexpr Vec2 Dirty_Object_Places[] = {{332, 62}, {592, 50},  {800, 142}, {374, 161},
                                        {402, 60}, {688, 153}, {572, 155}, {268, 69}};
// These wait below the screen. Serve_Foods lifts each by 500, so y goes from -429 to 71.
constexpr Vec2 Foods_In_Waiting[] = {{334, -429}, {469, -429}, {576, -429}, {689, -429}, {826, -429}};

// Back to front.
constexpr struct {
    // The number in the picture's name, which is also the index into Trash_Copy. The order of the
    // rows only decides which piece covers which.
    int Object;
    Vec2 At;
} Trash_In_Bucket[] = {{5, {342, 165}}, {6, {92, 150}},  {7, {170, 163}}, {8, {258, 160}},
                       {2, {167, 147}}, {3, {308, 153}}, {4, {228, 190}}};

constexpr Vec2 Eggs_In_Bucket[] = {{128, 158}, {213, 165}, {288, 163}, {73, 152}, {165, 155}, {253, 148}, {335, 148}};

// Pivot at the foot of a picture, so that turning or pulsing it leaves its base in place.
constexpr Vec2 Bottom_Middle{0.5, 0};

// PREFIX1.png at the first place, PREFIX2.png at the second, and so on.
std::vector<Sprite*> Add_Series(Node* parent, std::string_view prefix, std::span<const Vec2> places)
{
    std::vector<Sprite*> series;
    // Counts from 1 while the vector counts from 0, so series[0] holds picture 1.
    for (int number = 1; const Vec2 at : places)
        series.push_back(parent->addSprite(Numbered(prefix, number++), {.at = at, .scale = Item_Scale}));
    return series;
}

} // namespace

Hen_Cleanup_View::Hen_Cleanup_View()
    : Editing({.Background = "HCV_BG_Back.png",
               .IS_Print = true,
               .Doors = true,
               .Return_Time = 0.2f,
               .Hides_Icon_Ad = false})
{
    // Hay, mouse and tractor come before Add_Room, so the back wall is drawn over them.
    Hay_Sprite = addSprite("HCV_Hay.png", {.at = {67, 473}, .scale = Item_Scale});
    Add_Mouse();
    Add_Tractor(this, {1400, 521}, {-500, 521}, 20);
    Add_Room();
    Add_Hens();
    Add_Mess();
    Add_Tray();
    Add_Buckets();
    Rake_Icon = addSprite("HCV_Rack_Thumb.png", {.at = {1496, 197}, .scale = Item_Scale});
    Food = Add_Series(this, "HCV_Food_", Foods_In_Waiting);

    // This has to come before the emitters below, which hang on Tool_Sprite and travel with it.
    Add_Bar_And_Tool({0.5, 0.5});
    Brush_Particle = Add_Emitter(Tool_Sprite, "HCV_Brush_Particls.plist", {.at = {119, 911}, .scale = 5, .z = -1});
    Web_Dust_Particle = Add_Tool_Emitter("HCV_WebDust_Particls.plist", {47, 280});
    Create_Hint_Popup();

    setUpdating(true);
    // Comes last, when everything the steps reach for has been built.
    Begin();
}

// It lives behind the wall, and shows in its hole.
void Hen_Cleanup_View::Add_Mouse()
{
    Sprite* Mouse_Body =
        addSprite("HCV_Mouse_Body.png", {.at = {113, 168}, .scale = Item_Scale - 0.1f, .anchor = Bottom_Middle});
    // One round takes 5 + 1 + 2 + 1 = 9 seconds. The two moves cancel out, x going from 113 to 13
    // and back, so the mouse doesn't drift however long the view stays open.
    Mouse_Body->run(forever(delay(5), moveBy(1, {-100, 0}), delay(2), moveBy(1, {100, 0})));

    // The face is a child of the body and the ears are children of the face, so each follows its
    // parent's motion and is placed in its parent's coordinates.
    Sprite* Mouse_Face = Mouse_Body->addSprite("HCV_Mouse_Face.png", {.at = {50, 57}, .anchor = Bottom_Middle});
    Mouse_Face->run(forever(rotateBy(1, -10), rotateBy(1, 10), delay(1)));

    Sprite* Mouse_Ear_Left =
        Mouse_Face->addSprite("HCV_Mouse_EarL.png", {.at = {5, 30}, .z = -1, .anchor = Bottom_Middle});
    Sprite* Mouse_Ear_Right =
        Mouse_Face->addSprite("HCV_Mouse_EarR.png", {.at = {100, 30}, .z = -1, .anchor = Bottom_Middle});
    for (Sprite* ear : {Mouse_Ear_Left, Mouse_Ear_Right})
        ear->run(forever(repeat(2, Pulse(0.2f, 0.8f, 1)), delay(2)));
}

void Hen_Cleanup_View::Add_Room()
{
    Back_Wall = addSprite("HCV_Back_Wall.png", {.at = Screen_Centre});
    Floor_Sprite = addSprite("HCV_Floor.png", {.at = {568, 68}});
    Pot_Left = addSprite("HCV_Pot_L.png", {.at = {30, 273}, .scale = Item_Scale});
    Pot_Right = addSprite("HCV_Pot_R.png", {.at = {1082, 273}, .scale = Item_Scale});
    Hen_Stand = addSprite("HCV_HenStand.png", {.at = {575, 327}, .scale = Item_Scale});
}

void Hen_Cleanup_View::Add_Hens()
{
    // Three loops rather than one: all nest backs, then all hens, then all nest fronts. Each hen
    // thus sits between the two halves of her nest, and no neighbour's nest back is drawn over
    // her.
    for (int hen = 0; hen < Hen_Count; ++hen)
        Nest_Back[hen] = addSprite("HCV_Hen_Nest_Back.png", {.at = Nest_Places[hen], .scale = Item_Scale});
    for (int hen = 0; hen < Hen_Count; ++hen) {
        // The heading is carried by the scale, so anything that later sets a hen's scale must go
        // through Hen::Facing too, or she may end up looking the wrong way.
        const Scale facing = Hen::Facing(Hen::Heading(hen), Item_Scale - 0.1f);
        Char_Skeleton[hen] = add<Hen>({.at = Hen_Places[hen], .scale = facing}, hen);
        Char_Skeleton[hen]->Play_Animation();
    }
    for (int hen = 0; hen < Hen_Count; ++hen)
        Nest_Front[hen] = addSprite("HCV_Hen_Nest_Front.png", {.at = Nest_Places[hen], .scale = Item_Scale});

    for (int hen = 0; hen < Hen_Count; ++hen) {
        // Hens 1 and 3 get a mirrored bubble. The anchor sits low and off centre, at 0.7 of the
        // width, so the bubble grows from that point and not from its middle.
        const Placement bubble{.at = Bubble_Places[hen], .scale = 0, .anchor = Vec2{0.7, 0}, .flipped = hen % 2 == 1};
        Think_Bubble.push_back(addSprite("HCV_Think_Popup_1.png", bubble));
        Hen_Hit_Area.push_back(
            addSprite("BT_CLOSE.png", {.at = Beak_Places[hen], .scale = Item_Scale, .z = 2, .hidden = true}));
    }
}

// The posts stand between the dust on the wall and the webs.
void Hen_Cleanup_View::Add_Mess()
{
    Wall_Dust = addSprite("HCV_Wall_Dust.png", {.at = {580, 385}, .scale = Item_Scale});
    Pipe_Left = addSprite("HCV_Pipe1.png", {.at = {177, 377}});
    Pipe_Right = addSprite("HCV_Pipe2.png", {.at = {970, 377}});
    Spider_Web = Add_Series(this, "HCV_Spider_Web_", Web_Places);
    // The last web reuses the upright picture upside down: the factor -1 on y mirrors it, and its
    // size is 0.2 below the others.
    Spider_Web.back()->setScale(Vec2{1, -1} * (Item_Scale - 0.2f));
    Floor_Grass = Add_Series(this, "HCV_Floor_Grass_", Grass_Places);
    Dirty_Object = Add_Series(this, "HCV_Dirty_Object_", Dirty_Object_Places);
}

void Hen_Cleanup_View::Add_Tray()
{
    Tool_Panel = addSprite("HCV_Tool_Panel.png", {.at = {1500, 88}, .scale = Item_Scale});
    // Both icons are children of the tray and lie on nearly the same spot, so just one may show at
    // a time. Being a child of Tool_Panel is also how Tool_End recognises a tool that came from
    // the tray.
    Wall_Brush_Icon = Tool_Panel->addSprite("CCV_Web_Duster_2.png", {.at = {140, 134}, .scale = 0.2f, .hidden = true});
    Web_Cleaner_Icon = Tool_Panel->addSprite("LCV_Dust_Cleanr_Use.png", {.at = {130, 130}, .scale = 0.6f});
}

void Hen_Cleanup_View::Add_Buckets()
{
    Trash_Bucket = addSprite("HCV_Bucket_Back.png", {.at = {1477, 72}, .scale = Item_Scale});
    // Added after the bucket's back and before its front, so the pieces appear to lie inside. They
    // are hidden until needed.
    for (const auto& [object, at] : Trash_In_Bucket)
        Trash_Copy[object] = Trash_Bucket->addSprite(Numbered("HCV_Dirty_Object_", object), {.at = at, .hidden = true});
    Trash_Bucket_Front = Trash_Bucket->addSprite("HCV_Bucket_Front.png", {.at = Trash_Bucket->middle()});

    // Waits at y -405, and a rise of 500 brings it to 95, the height that the End step also uses.
    Egg_Bucket = addSprite("HCV_Bucket_Back.png", {.at = {581, -405}, .scale = Item_Scale, .z = 2});
    for (const Vec2 at : Eggs_In_Bucket)
        Bucket_Egg.push_back(Egg_Bucket->addSprite("HCV_Egg.png", {.at = at, .hidden = true}));
    Egg_Bucket_Front = Egg_Bucket->addSprite("HCV_Bucket_Front.png", {.at = Egg_Bucket->middle()});
}

void Hen_Cleanup_View::Create_Hint_Popup()
{
    // Fully transparent for now. It comes before the popup and the labels, which share its z, so
    // both stay bright when it darkens the room.
    Black_Screen = addSprite("Black_Screen.png", {.at = Screen_Centre, .scale = {1.5, 1}, .z = 1, .opacity = 0});
    Hint_Popup = addSprite("HCV_Hint_Popup.png", {.at = Screen_Centre, .scale = 0, .z = 1});
    Hint_Play_Button = Hint_Popup->addSprite("HCV_Hint_Play.png", {.at = {450, 34}});
    // Count_Down plays the labels in exactly this order.
    for (const char* text : {"3", "2", "1", "GO"})
        Countdown_Label.push_back(
            add<Label>({.at = Screen_Centre, .scale = 0, .z = 1}, text, "Purple Smile.ttf", 200.0f));
}

void Hen_Cleanup_View::Enter_Effect()
{
    audio::play("HCV_Chiken_SFX.mp3");
}

} // namespace plimbury
