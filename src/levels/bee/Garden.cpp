#include "levels/bee/Garden.h"

#include "levels/common/Scenery.h"

namespace plimbury {

void Add_Garden_Sky(Node* view)
{
    view->addSprite("HNYB_Rainbow.png", {.at = {805, 454}, .scale = Item_Scale});
    view->addSprite("HNYB_Sun.png", {.at = {475, 550}, .scale = Item_Scale})->run(forever(rotateBy(20, 360)));

    const auto offLeft = [] { return Vec2{-300, random::between(500, 650)}; };
    for (const float wait : {0.0f, 15.0f}) {
        Sprite* cloud = view->addSprite("HNYB_Cloud.png", {.at = offLeft(), .scale = Item_Scale});
        cloud->run(after(wait, forever(moveBy(30, {1500, 0}), place(offLeft()))));
    }
    Add_Windmill(view, "HNYB_Wildmill.png", {.at = {193, 485}, .scale = 1.5f}, "HNYB_WindFan.png", {65, 125}, 2);
}

} // namespace plimbury
