// Praise, particles and small animations that any screen can use.
#pragma once

#include "app/state/Globals.h"

#include <string_view>

namespace plimbury {

// Where probes and idle emitters wait, out of everything's way.
inline constexpr Vec2 Far_Away{100000000, 100000000};

// A name from a series: Numbered("HCV_Food_", 3) is "HCV_Food_3.png".
std::string Numbered(std::string_view prefix, int number, std::string_view suffix = ".png");

// ---- Sounds

// Plays one of PREFIX1.mp3 to PREFIXcount.mp3.
SoundId Play_One_Of(std::string_view prefix, int count);
// One of the six praises.
void Appriciation();
void Wrong_Appriciation();
// One of the three chimes for a finished item.
SoundId Tool_Done_Sound();

// ---- Particles

// A system that waits, stopped, for restart().
ParticleSystem* Add_Emitter(Node* parent, const std::string& file, const Placement& placement);
// The shower that ends a level (`phase`) or the burst that ends a tool, with its sound. It removes itself.
void Particle(Node* parent, Vec2 position, float delay, bool phase, int z);
void Particle_WO_SFX(Node* parent, Vec2 position, float delay, bool phase, int z);

enum class Particle_Sound { Sparkle = 1, Cheer = 2, Silent = 4 };
// A grouped system that starts after the delay and stays with its parent.
ParticleSystem* Particle_Use(Node* parent, const std::string& file, float delay, Vec2 position, int z,
                             Particle_Sound sound = Particle_Sound::Silent);

// ---- Animations. A count of `endless` runs until the node is stopped.

// Shows PREFIXfirst.png to PREFIXlast.png, skipping numbers that have no file.
void Frame_Animation_WO_SOUND(Sprite* sprite, float delay, int first, int last, std::string_view prefix, unsigned count,
                              float secondsEach);
// The same frames, from the last to the first.
void Reverse_Frame_Animation(Sprite* sprite, float delay, int first, int last, std::string_view prefix, unsigned count,
                             float secondsEach);
// Breathes: a little smaller, and back to its present scale.
void Scale_In_out(Node* node, float delay, unsigned count);
// Squashes and stretches around its present scale.
void Jelly_effect(Node* node, float delay, unsigned count);
// Darkens for a moment.
void Tint_Effect(Node* node, float delay);
// Rocks around its present rotation.
void Rotation_of_Sprite(Node* node, float delay, unsigned count);
// Opens the screen through a growing circle.
void FadeRound_Transition(Node* node, float seconds);

// To one scale and then to another, `secondsEach` for each.
Action Pulse(float secondsEach, Scale first, Scale second);
// To one angle and then to another, for ever.
Action Swing(float secondsEach, float first, float second);
// Away by `offset` and back, `secondsEach` for each way.
Action Nudge(float secondsEach, Vec2 offset);
// A beaten pest swells, spins down to one side and is gone.
Action Tumble_Away(bool toRight);

// ---- Sprites

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, float scaleX, float scaleY, int z);
// A box of the node's unscaled size around its position, in `space`.
Rect Unscaled_Box(const Node* space, const Node* object);
// Whether a point of `space` lies on the object.
bool Object_Touch(const Node* space, const Node* object, Vec2 point);
// Whether two objects' unscaled boxes meet, each in its own space.
bool Object_Sprite(const Node* spaceA, const Node* a, const Node* spaceB, const Node* b);

} // namespace plimbury
