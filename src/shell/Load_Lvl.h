#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// The barn doors, which cover a new scene and slide open.
class Load_Lvl : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Load_Lvl>(); }

    Load_Lvl()
        : Door_Left(addSprite("LD_Door_Open1.png", {.at = Screen_Centre})),
          Door_Right(addSprite("LD_Door_Open2.png", {.at = Screen_Centre}))
    {
        Door_Left->run(after(0.5f, moveBy(1, {-1000, 0})));
        Door_Right->run(after(0.5f, moveBy(1, {1000, 0})));
    }

private:
    Sprite *Door_Left, *Door_Right;
};

} // namespace plimbury
