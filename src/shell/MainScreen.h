/*
 * Declares the title scene, which takes its touch tracking from Screen and keeps pointers to the
 * nodes that its entrance and its buttons need later.
 */
#pragma once

#include "shell/Screen.h"
#include "skeleton/skeleton.h"

namespace plimbury {

class Load_Lvl;
class Setting_Panel;

// The title screen: the farm, the logo and the play button.
class MainScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf<MainScreen>(); }

    MainScreen();
    static void Tap_Sound() { audio::play("Button_Press.mp3"); }

private:
    void Add_Animals();
    void Add_Logo();
    void Add_Buttons();
    void Enter_Effect();

    void onTouchesBegan() override;
    void Press_Play();
    // Runs `then` after the button's pulse.
    void Press(Sprite* button, std::function<void()> then);

    Setting_Panel* MS_STN;
    // Stays null when the doors were already shown in this run.
    Load_Lvl* MS_Load = nullptr;
    Skeleton *Cow_Skeleton, *Sheep_Skeleton;
    Sprite *Title_BG, *Title_BG_Front, *Title_Logo, *Play_Button, *More_Games_Spot, *Privacy_Button;
    ParticleSystem *Bubbles_Particle, *Play_Particle;
};

} // namespace plimbury
