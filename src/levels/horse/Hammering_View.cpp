/*
 * Carries a hammer through one target after another for the views built on it. Take_Hammer puts it
 * in the hand, Hammer_Action parks it at a loose target, Taps_Hammer starts the strike, and the
 * derived view then runs Blow and Sparks and ends with Finish_Target. Hammer_Action sets
 * Hammer_Target and the later calls use it unchecked, so they must not run before a target has
 * been met.
 */
#include "levels/horse/Hammering_View.h"

namespace plimbury {
namespace {

bool Is_Loose(const Node* target)
{
    return target->tag() == Tag_Done;
}

} // namespace

void Hammering_View::Add_Hammer_Particles()
{
    // Both wait out of sight and are moved to the target before they restart.
    Hammer_Particle = Add_Emitter(this, "HRS_Hammer_Particl.plist", {.at = Far_Away, .z = 1});
    Hammer_Dust_Particle = Add_Emitter(this, "HRS_DustParticle.plist", {.at = Far_Away, .z = 1});
}

void Hammering_View::Point_At_Hammer()
{
    ET_Hand->Arrow1Indi(Above(Hammer_Icon, 140));
}

void Hammering_View::Point_At_Loose(const Sprites& targets)
{
    if (const Sprite* target = First_Of(targets, Is_Loose))
        ET_Hand->Arrow1Indi(Above(target, 100));
}

void Hammering_View::Take_Hammer(const std::string& picture)
{
    Click_Common_Action(Hammer_Icon, {.Picture = picture, .Anchor = {0.75, 0.25}, .Scale = 0.8f});
    Hammer_Icon->setTag(Tag_Done);
}

void Hammering_View::Hammer_Action(const Sprites& targets, Vec2 stance)
{
    // If the hammer meets two loose targets, the earlier in the list wins, not the nearer.
    const auto met = std::ranges::find_if(
        targets, [this](const Node* target) { return Is_Loose(target) && target->box().meets(Tool_Sprite->box()); });
    if (met == targets.end())
        return Miss(Hint_Delay);

    Hammer_Target = *met;
    Hammer_Target_Number = 1 + static_cast<int>(met - targets.begin());
    Close_Drag();
    BridgeClass::Vibrate(30);
    // No longer Tag_Done, so neither the next search nor the hint finds this target again.
    Hammer_Target->setTag(Tag_Finished);
    if (met != targets.begin())
        Tap_Indication();
    Tool_Sprite->run(sequence(moveTo(0.2f, Hammer_Target->position() + stance),
                              call([this] { ET_Hand->Arrow1Indi(Above(Tool_Sprite, 100)); })));
}

bool Hammering_View::Taps_Hammer()
{
    if (!Can_Pick(Tool_Sprite))
        return false;
    Tap_Sound();
    Tool_Sprite->setTag(Tag_Done);
    Hammer_Particle->setPosition(Hammer_Target->position());
    return true;
}

Action Hammering_View::Blow(const std::string& picture)
{
    const auto strike = [this, picture] {
        BridgeClass::Vibrate(30);
        audio::play("HRS_Hammer.mp3");
        Hammer_Target->setPicture(picture);
    };
    // The picture changes at the lowest point, 0.1 into a swing of 0.2.
    return sequence(rotateTo(0.1f, -35), call(strike), rotateTo(0.1f, 0));
}

Action Hammering_View::Sparks()
{
    return call([this] { Hammer_Particle->restart(); });
}

void Hammering_View::Finish_Target(std::size_t targetCount)
{
    Hammer_Dust_Particle->setPosition(Hammer_Target->position());
    Hammer_Dust_Particle->restart();
    // Undoes the mark from Taps_Hammer, so the hammer can be parked and tapped again at the next
    // target.
    Tool_Sprite->setTag(Tag_Untouched);
    Tool_End();
    // Counted before the comparison: of four targets, the first three ask for a new hint and the
    // fourth finishes the step.
    if (++Targets_Fixed < targetCount)
        return Hint_After(Hint_Delay);
    Finish_Step(0.55f);
}

void Hammering_View::Return_Hammer(const std::string& iconPicture)
{
    // The string is captured by value, because the call runs after this method has returned.
    run(after(Setup.Return_Time, call([this, iconPicture] {
                  Hammer_Icon->setTag(Tag_Untouched);
                  Hammer_Icon->setPicture(iconPicture);
              })));
}

} // namespace plimbury
