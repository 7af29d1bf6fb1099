/*
 * Builds the yard, the puppy and its choice of idle clips for the dog's views. The sky's ornaments
 * are added before the yard picture and so lie behind it, while the bush and the butterfly come in
 * front.
 */
#include "levels/dog/Yard.h"

#include "levels/common/Scenery.h"

namespace plimbury {
namespace {

// It grows from the left like any bar, but its growing end melts into the sky.
class Rainbow : public ProgressBar {
public:
    Rainbow() : ProgressBar("Common_Rainbow.png", {0, 1}, {1, 0}) {}

private:
    void draw(engine::Canvas& canvas, const engine::Affine& toWorld) const override
    {
        constexpr int slices = 104;
        constexpr float width = 1.0f / slices, haze = 0.25f;
        // The tip runs on to 1.25 so that the haze can leave the right edge. At 50 percent it is
        // 0.625: slices up to 0.375 are opaque, and the rest fade to nothing at 0.625.
        const float tip = percent() / 100 * (1 + haze);
        for (int slice = 0; slice < slices; ++slice) {
            const float left = static_cast<float>(slice) * width;
            drawRegion(canvas, toWorld, {left, 0, width, 1}, std::clamp((tip - left) / haze, 0.0f, 1.0f));
        }
    }
};

} // namespace

Sprite* Add_Yard(Node* view)
{
    Add_Clouds(view);
    Add_Windmill(view, "HNYB_Wildmill.png", {.at = {121, 509}}, "HNYB_WindFan.png", {65, 125}, 2);
    auto* rainbow = view->add<Rainbow>({.at = {986, 470}});
    // The bar is emptied while invisible and only then made opaque again, or the full rainbow
    // would flash up.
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
