// The cleaning tools that several levels share: how each is held, and what it throws off.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

inline const Grip Vacuum_Grip{.Picture = "PCV_Vaccum_Use.png", .Anchor = {0.8, 0.8}, .Probe = {-200, -90}};
inline const Grip Duster_Grip{.Picture = "LCV_Dust_Cleanr_Use.png", .Anchor = {0.5, 0.2}, .Probe = {0, 130}};
inline const Grip Sponge_Grip{.Picture = "PCV_Sponge_Thumb.png", .Anchor = {0.5, 0.5}};
inline const Grip Towel_Grip{.Picture = "PCV_Towel_Thumb.png", .Anchor = {0.5, 0.5}};

inline Grip Shower_Grip(Vec2 probe = {-100, 120})
{
    return {.Picture = "PCV_Shower_Thumb.png", .Anchor = {0.8, 0.8}, .Probe = probe};
}

// The towel rocks while it is held.
inline Action Towel_Swing()
{
    return Swing(0.5f, -10, 10);
}

inline ParticleSystem* Add_Sponge_Bubbles(Editing& view)
{
    return view.Add_Tool_Emitter("PCV_Sponge_Bubbles_Particle.plist", {113, 99});
}

inline ParticleSystem* Add_Shower_Spray(Editing& view)
{
    return view.Add_Tool_Emitter("PCV_SHOWER_PARTICLE.plist", {256, 1364}, 0);
}

inline ParticleSystem* Add_Towel_Dust(Editing& view)
{
    return view.Add_Tool_Emitter("PCV_TowelParticle.plist", {87, 191});
}

inline ParticleSystem* Add_Web_Dust(Editing& view)
{
    return view.Add_Tool_Emitter("HCV_WebDust_Particls.plist", {72, 283});
}

inline ParticleSystem* Add_Vacuum_Dust(Editing& view)
{
    ParticleSystem* dust = view.Add_Tool_Emitter("PCV_Vaccume_Particle.plist", {-151, -96});
    dust->setGrouped(true);
    return dust;
}

// ---- Picking the bath tools up. Each does nothing unless the touch picks its icon.

inline void Pick_Sponge(Editing& view, Node* icon)
{
    if (view.Picks_Rub_Tool(icon))
        view.Click_Common_Action(icon, Sponge_Grip);
}

inline void Pick_Shower(Editing& view, Node* icon, ParticleSystem* spray, const Grip& grip = Shower_Grip())
{
    if (!view.Picks_Rub_Tool(icon))
        return;
    view.Switch_On(spray, "PCV_Shower_SFX.mp3");
    view.Click_Common_Action(icon, grip);
}

inline void Pick_Towel(Editing& view, Node* icon, Node* toolSprite)
{
    if (!view.Picks_Rub_Tool(icon))
        return;
    view.Click_Common_Action(icon, Towel_Grip);
    toolSprite->run(Towel_Swing());
}

// ---- The rub steps of these tools. A level gives the number of moves and the bar's time for each.

constexpr Rub_Rule Sponge_Rub(int moves, float fillTime, double full = 99.99)
{
    return {moves, fillTime, "PCV_Sponge_Rub_SFX.mp3", 1, full};
}

constexpr Rub_Rule Shower_Rub(int moves, float fillTime, double full = 99.99)
{
    return {moves, fillTime, nullptr, 0, full};
}

constexpr Rub_Rule Towel_Rub(int moves, float fillTime, double full = 99.99)
{
    return {moves, fillTime, "PCV_Towel_Dust_SFX.mp3", 0.79f, full};
}

constexpr Rub_Rule Duster_Rub(int moves, float fillTime, double full = 99.99)
{
    return {moves, fillTime, "HCV_WebClean_SFX.mp3", 0.42f, full};
}

} // namespace plimbury
