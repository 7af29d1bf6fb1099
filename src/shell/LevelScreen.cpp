#include "shell/LevelScreen.h"

#include "app/state/Switches.h"
#include "bridge/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/Farm_Cast.h"
#include "shell/MainScreen.h"
#include "shell/Router.h"

namespace plimbury {
namespace {

struct Thumb_Animal {
    int Level;
    const char* Name;
    Scale Size;
    const char* Clip;
    Vec2 At;
};

constexpr Thumb_Animal Thumb_Animals[] = {
    {1, "Cow", 0.25f, "Happy", {330, 146.67}},
    {2, "Horse", {-0.4, 0.4}, "Happy", {148.33, 138.34}},
    {3, "Pig", 0.3f, "Jump_3", {233.33, 145}},
    {4, "Honeybee spin", 0.4f, "Happy", {300, 203.34}},
    {4, "Honeybee spin", {-0.3, 0.3}, "Happy", {163.33, 113.34}},
    {4, "Honeybee spin", {-0.3, 0.3}, "Happy", {163.33, 113.34}},
    {5, "Dog", 0.3f, "Happy", {325, 111.67}},
    {6, "Front_Sheep", 0.2f, "Happy", {296.67, 135}},
    {7, "Hen_2", 0.55f, "Idle", {278.34, 115}},
    {7, "Hen_1", {-0.5, 0.5}, "Idle", {106.67, 160}},
    {8, "Lion", 0.4f, "Happy", {158.33, 123.34}},
    {9, "Cat", 0.2f, "Normal", {328.34, 111.67}},
    {10, "Crocodile", 0.2f, "Normal", {233.34, 130}},
};

// Five columns of two, the top one first.
Vec2 Thumb_Slot(int position)
{
    const Vec2 column{300 * ((position - 1) / 2), 0};
    return column + (position % 2 == 1 ? Vec2{216, 451} : Vec2{226, 159});
}

// On the list every animal is clean.
void Hide_All_Slot(int level, Skeleton* animal)
{
    switch (level) {
    case 1:
        return animal->setSlotsAlpha(Cow_Dirt, 0);
    case 3:
        return animal->setSlotsAlpha(Pig_Dirt, 0);
    case 5:
        return animal->setSlotsAlpha(Dog_Dirt, 0);
    case 6:
        animal->setSlotsAlpha(Sheep_Dirt, 0);
        return Hide_Slot_Series(animal, "Leaf_", 7);
    case 8:
        animal->setSlotsAlpha(Lion_Dirt, 0);
        Hide_Slot_Series(animal, "Red_", 7);
        return Hide_Slot_Series(animal, "Wood_", 7);
    case 10:
        animal->setSlotsAlpha(Crocodile_Dirt, 0);
        return animal->setSlotsAlpha(Crocodile_Litter, 0);
    }
}

} // namespace

LevelScreen::LevelScreen()
{
    audio::playMusic("Main_BG_Music.mp3", false);
    Game.Direction = 1;
    Game.Selected_Level = On_Level_List;
    Game.PopupOpen = false;
    Game.IS_Print = false;
    audio::stopEffects();
    Apply_Music_Switch();

    List_BG = addSprite("LS_BG.png", {.at = Screen_Centre});
    Tree_Right = addSprite("LS_Tree.png", {.at = {1062 + Game.Max_Gap_WIDTH, 489}});
    Tree_Left = addSprite("LS_Tree.png", {.at = {86 - Game.Max_Gap_WIDTH, 489}, .flipped = true});

    Level_Scroll = add<ScrollView>({}, Design_Size, 1704.0f);
    Level_Scroll->scrollTo(1, 0);
    Level_Scroll->setEnabled(false);
    Level_Thumb_Create();
    Select_Particle =
        Add_Emitter(&Level_Scroll->content(), "Level_Click.plist", {.at = Far_Away, .scale = 1 / Item_Scale, .z = 3});

    auto* menu = add<Menu>({.at = {64 - Game.Max_Gap_WIDTH, 592 + Game.Max_Gap_HEIGHT}, .z = 1});
    Back_Button = menu->add<MenuItem>({.scale = {-Item_Scale, Item_Scale}}, "BT_Back_Button.png",
                                      std::bind_front(&LevelScreen::Back_Button_Click, this));
    Door_Left = addSprite("LD_Door_Open1.png", {.at = {-432, 320}, .z = 1, .hidden = true});
    Door_Right = addSprite("LD_Door_Open2.png", {.at = {1568, 320}, .z = 1, .hidden = true});

    setUpdating(true);
    schedule(&LevelScreen::Enter_Effect, 0.5f);
}

void LevelScreen::Level_Thumb_Create()
{
    Node& strip = Level_Scroll->content();
    Select_Aura = strip.addSprite("LS_Aura.png", {.at = Screen_Centre, .scale = Item_Scale, .hidden = true});

    for (int level = 1; level <= Total_Level; ++level) {
        auto* thumb =
            strip.add<Button>({.at = Thumb_Slot(level), .scale = Item_Scale, .z = 1, .hidden = true},
                              Numbered("LS_Thumb_", level), std::bind_front(&LevelScreen::Level_Thumb_Click, this));
        thumb->setPressZoom(0);
        thumb->setTag(level);
        Thumb_Button[level] = thumb;
    }
    for (const auto& [level, name, size, clip, at] : Thumb_Animals) {
        Skeleton* Thumb_Skeleton = Add_Animal(Thumb_Button[level], name, clip, {.at = at, .scale = size});
        Hide_All_Slot(level, Thumb_Skeleton);
    }

    for (int position = 1; position <= Game.Total_Show_Lvl; ++position) {
        const int level = Game.Show_Lvl_Thumb[position];
        Game.Lvl_Tag[level] = position;
        Thumb_Button[level]->show();
        Thumb_Button[level]->setPosition(Thumb_Slot(position));
    }
}

// A level runs on while it fades out, and may start a sound that it will never get to stop.
void LevelScreen::cameToFront()
{
    Game.PopupOpen = false;
    audio::stopEffects();
}

void LevelScreen::Enter_Effect()
{
    Level_Scroll->scrollTo(0, 2);
    Level_Scroll->run(after(2, call([this] { Level_Scroll->setEnabled(true); })));
    if (Game.PLAY_LEVEL_COUNT >= 3)
        BridgeClass::RateGame();
}

void LevelScreen::Level_Thumb_Click(Button& thumb, TouchPhase phase)
{
    if (List_BG->isBusy() || Game.PopupOpen || phase != TouchPhase::Ended)
        return;
    Game.Selected_Level = thumb.tag();
    Game.Click_LVL = Game.Lvl_Tag[thumb.tag()];

    Tap_Sound();
    Level_Scroll->setEnabled(false);
    List_BG->run(delay(1.2f));
    Select_Particle->setPosition(thumb.position());
    Select_Particle->restart();
    thumb.run(scaleTo(0.5f, Item_Scale + 0.2f));
    Select_Aura->setPosition(thumb.position());
    Select_Aura->show();
    Select_Aura->run(forever(rotateBy(3, 180)));
    schedule(&LevelScreen::Replace_Scene, 1);
}

void LevelScreen::Replace_Scene()
{
    Door_Left->show();
    Door_Left->run(moveBy(1, {1000, 0}));
    Door_Right->show();
    Door_Right->run(sequence(moveBy(1, {-1000, 0}), call([this] {
                                 if (Is_Going_Back)
                                     return;
                                 Mark_Level_Entered();
                                 BridgeClass::Interstitial_Check();
                                 Start_Selected_Level();
                             })));
}

void LevelScreen::Cancel_Level_Start()
{
    Is_Going_Back = true;
    unschedule(&LevelScreen::Replace_Scene);
    Touch_Disable();
}

void LevelScreen::Back_Button_Click(Button&)
{
    Cancel_Level_Start();
    Back_Button->parent()->setEnabled(false);
    audio::play("Tap_Button.mp3");
    const Action press = Pulse(0.1f, {0.1f - Item_Scale, Item_Scale - 0.1f}, {-Item_Scale, Item_Scale});
    Back_Button->run(sequence(
        press, delay(0.2f), call([] {
            director().replaceScene(MainScreen::createScene(), Transition{0.5f, Transition::Look::TilesFromBottomLeft});
        })));
}

void LevelScreen::keyReleased(int keyCode)
{
    if (keyCode != backKey)
        return;
    Cancel_Level_Start();
    director().replaceScene(MainScreen::createScene(), Transition{0.5f});
}

void LevelScreen::JeLLY_Button(Node* button)
{
    Jelly_effect(button, static_cast<float>(random::between(1, 2)), endless);
}

} // namespace plimbury
