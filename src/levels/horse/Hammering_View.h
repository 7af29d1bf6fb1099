// A stable view with a hammer. It is dropped on something loose, waits there, and strikes when tapped.
//
// A target is Tag_Done while it is loose and Tag_Finished once the hammer has come. The icon is Tag_Done
// while the hammer is out, and Tool_Sprite while it strikes.
#pragma once

#include "levels/horse/Stable_View.h"

namespace plimbury {

class Hammering_View : public Stable_View {
protected:
    using Stable_View::Stable_View;

    void Add_Hammer_Particles();
    void Point_At_Hammer();
    void Point_At_Loose(const Sprites& targets);

    // Takes the hammer from its icon.
    void Take_Hammer(const std::string& picture);
    // Parks the hammer, `stance` away from the first loose target that it meets, or misses.
    void Hammer_Action(const Sprites& targets, Vec2 stance);
    // Whether the touch is on the parked hammer; if so, it is committed to its blows.
    bool Taps_Hammer();
    // One swing down and up again, which gives the target a new picture.
    Action Blow(const std::string& picture);
    Action Sparks();
    // Dust rises and the hammer goes home. The last of the targets finishes the step.
    void Finish_Target(std::size_t targetCount);
    // Frees the icon as the hammer comes home.
    void Return_Hammer(const std::string& iconPicture);

    Sprite* Hammer_Icon = nullptr;
    Sprite* Hammer_Target = nullptr;
    int Hammer_Target_Number = 0; // counted from 1, as the pictures are
    std::size_t Targets_Fixed = 0;

private:
    ParticleSystem *Hammer_Particle = nullptr, *Hammer_Dust_Particle = nullptr;
};

} // namespace plimbury
