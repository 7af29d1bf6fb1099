#include "levels/dog/Yard.h"

#include "levels/common/Scenery.h"

namespace plimbury {

Sprite* Add_Yard(Node* view)
{
    Add_Clouds(view);
    Add_Windmill(view, "HNYB_Wildmill.png", {.at = {121, 509}}, "HNYB_WindFan.png", {65, 125}, 2);
    auto* rainbow = view->add<ProgressBar>({.at = {986, 470}}, "Common_Rainbow.png", Vec2{0, 1}, Vec2{1, 0});
    rainbow->run(forever(progressTo(5, 100), delay(2), fadeTo(2, 0), progressTo(0, 0), fadeTo(0, 255)));
    Add_Sun(view, {.at = {607, 473}});
    Sprite* yard = view->addSprite("DCV_BG.png", {.at = Screen_Centre});
    view->addSprite("DCV_Bush.png", {.at = {67, 406}});
    Flutter_Across(Add_Butterfly(view, 0));
    return yard;
}

Skeleton* Add_Puppy(Node* view, const std::string& clip, const Placement& placement)
{
    Skeleton* puppy = Add_Animal(view, "Dog", clip, placement);
    puppy->setSlotsAlpha(Dog_Dirt, 0);
    return puppy;
}

const char* Random_Playful_Clip()
{
    constexpr const char* clips[] = {"Funny", "Eyes_Moving", "Happy"};
    return clips[random::below(3)];
}

} // namespace plimbury
