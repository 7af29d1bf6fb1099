/*
 * Tracks one carried item and the slot it belongs to, from Lift to either Put_Away or Tool_End.
 * Target_Slot is set in between and is null otherwise.
 */
#include "levels/cat_kitchen/Tidying_Room.h"

#include "levels/common/Slots.h"

#include <utility>

namespace plimbury {

void Tidying_Room::Lift(Node* item, const Grip& grip, Sprite* slot)
{
    Target_Slot = slot;
    Blink_Slot(slot);
    Click_Common_Action(item, grip);
}

void Tidying_Room::Put_Away()
{
    Close_Drag();
    ++Placed_Count;
    BridgeClass::Vibrate(35);
    Tool_Sprite->hide();
    Held_Icon->setTag(Tag_Done);

    // Clearing Target_Slot here keeps a later Tool_End from settling the filled slot again, this
    // time with false.
    Sprite* slot = std::exchange(Target_Slot, nullptr);
    slot->setTag(Tag_Done);
    Settle_Slot(slot, true);
    slot->run(sequence(jumpBy(Hop_Time, {}, 50), call([this, Slot_Pos = slot->positionIn(*this)] {
                           Tool_Done_Sound();
                           Star_Burst(Slot_Pos);
                       })));
}

void Tidying_Room::Tool_End()
{
    if (Target_Slot)
        Settle_Slot(std::exchange(Target_Slot, nullptr), false);
    Editing::Tool_End();
}

} // namespace plimbury
