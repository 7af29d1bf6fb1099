#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// The first scene. Behind closed doors it counts to 100 %, waiting for consent and giving the ad SDK
// time to load an interstitial, and then gives way to the title screen.
class Loading_Screen : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Loading_Screen>(); }

    Loading_Screen();

private:
    void Enter_Effect();
    void progress_done();
    void AdLoad();
    void Preload_Sound();

    Layer* Root_Layer;
    Sprite* Loading_Board;
    ProgressBar* Bar_Fill;
    Label* Percent_Label;
    int Progress_Count = 0;
    bool Ad_Ready = false;
};

} // namespace plimbury
