#include "levels/bee/Garden.h"

#include "levels/common/Scenery.h"

namespace plimbury {
namespace {

// On a wide screen it drifts further, at the same pace, so that it never starts again while in sight.
void Add_Cloud(Node* view, float wait)
{
    constexpr float pace = 1500.0f / 30;
    const float way = 1500 + 2 * Game.Max_Gap_WIDTH;
    const auto offLeft = [] { return Vec2{-300 - Game.Max_Gap_WIDTH, random::between(500, 650)}; };
    Sprite* cloud = view->addSprite("HNYB_Cloud.png", {.at = offLeft(), .scale = Item_Scale});
    cloud->run(after(wait, forever(moveBy(way / pace, {way, 0}), place(offLeft()))));
}

} // namespace

void Add_Garden_Sky(Node* view)
{
    view->addSprite("HNYB_Rainbow.png", {.at = {805, 454}, .scale = Item_Scale});
    view->addSprite("HNYB_Sun.png", {.at = {475, 550}, .scale = Item_Scale})->run(forever(rotateBy(20, 360)));

    Add_Cloud(view, 0);
    Add_Cloud(view, 15);
    Add_Windmill(view, "HNYB_Wildmill.png", {.at = {193, 485}, .scale = 1.5f}, "HNYB_WindFan.png", {65, 125}, 2);
}

} // namespace plimbury
