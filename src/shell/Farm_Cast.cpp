#include "shell/Farm_Cast.h"

#include "shell/Effects.h"

namespace plimbury {

Skeleton* Add_Animal(Node* parent, const std::string& name, const std::string& clip, const Placement& placement)
{
    auto* animal = parent->add<Skeleton>(placement, name);
    animal->loop(clip);
    return animal;
}

void Hide_Slot_Series(Skeleton* animal, std::string_view prefix, int count)
{
    for (int number = 1; number <= count; ++number)
        animal->setSlotAlpha(Numbered(prefix, number, ""), 0);
}

Sprite* Add_Tractor(Node* parent, Vec2 start, Vec2 end, float seconds)
{
    Sprite* Tractor = parent->addSprite("HCV_Tractor.png", {.at = start, .scale = Item_Scale});
    Tractor->run(forever(moveTo(seconds, end), place(start)));
    Tractor->addSprite("HCV_Tractor_Shadow.png", {.at = {95, 9}, .z = -1});
    for (int number = 1; const Vec2 axle : {Vec2{84, 19}, {15, 14}, {135, 14}, {170, 14}}) {
        Sprite* Tractor_Wheel = Tractor->addSprite(Numbered("HCV_Tractor_Wheel_", number++), {.at = axle});
        Tractor_Wheel->run(forever(rotateBy(3, -180)));
    }
    return Tractor;
}

} // namespace plimbury
