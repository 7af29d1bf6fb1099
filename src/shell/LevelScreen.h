#pragma once

#include "shell/Screen.h"

namespace plimbury {

// The level list: a scrolling farm with a thumbnail, and a live animal, for each shown level.
class LevelScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf<LevelScreen>(); }

    LevelScreen();
    static void Tap_Sound() { audio::play("Level_Selection_SFX.mp3"); }
    // Makes a button wobble for ever, after a second or two.
    static void JeLLY_Button(Node* button);

private:
    void Level_Thumb_Create();
    void Enter_Effect();
    void Level_Thumb_Click(Button& thumb, TouchPhase phase);
    void Replace_Scene();
    void Back_Button_Click(Button& button);
    void Cancel_Level_Start();

    void keyReleased(int keyCode) override;
    void update(float seconds) override { Game.Count_Ad_Time(seconds); }
    void cameToFront() override;

    Sprite* List_BG; // also the tap throttle
    Sprite *Tree_Left, *Tree_Right;
    MenuItem* Back_Button;
    ScrollView* Level_Scroll;
    Level_Table<Button*> Thumb_Button{};
    Sprite *Select_Aura, *Door_Left, *Door_Right;
    ParticleSystem* Select_Particle;
    bool Is_Going_Back = false;
};

} // namespace plimbury
