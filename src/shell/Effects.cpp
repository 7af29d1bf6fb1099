#include "shell/Effects.h"

#include <fmt/core.h>

namespace plimbury {
namespace {

struct Burst_Kind {
    const char* File;
    float Scale;
    const char* Sound; // null for none
    float Lingers;     // seconds that it stays after its emission
};

void One_Shot_Burst(Node* parent, Vec2 position, float wait, int z, Burst_Kind kind)
{
    ParticleSystem* system = Add_Emitter(parent, kind.File, {.scale = kind.Scale, .z = z});
    const auto fire = [system, kind] {
        system->restart();
        if (kind.Sound)
            audio::play(kind.Sound);
    };
    system->run(after(wait, place(position), call(fire), delay(system->duration() + kind.Lingers), removeSelf()));
}

std::vector<std::string> Existing_Frames(std::string_view prefix, int first, int last)
{
    std::vector<std::string> frames;
    for (int number = first; number <= last; ++number)
        if (std::string file = Numbered(prefix, number); services().files->exists(file))
            frames.push_back(std::move(file));
    return frames;
}

} // namespace

std::string Numbered(std::string_view prefix, int number, std::string_view suffix)
{
    return fmt::format("{}{}{}", prefix, number, suffix);
}

SoundId Play_One_Of(std::string_view prefix, int count)
{
    return audio::play(Numbered(prefix, random::below(count) + 1, ".mp3"));
}

void Appriciation()
{
    Play_One_Of("Appriciation_", 6);
}

void Wrong_Appriciation()
{
    audio::play(random::below(2) == 1 ? "Try_Again.mp3" : "ohono.mp3");
}

SoundId Tool_Done_Sound()
{
    return Play_One_Of("ToolDone_SFX_", 3);
}

ParticleSystem* Add_Emitter(Node* parent, const std::string& file, const Placement& placement)
{
    auto* system = parent->add<ParticleSystem>(placement, file);
    system->stop();
    return system;
}

void Particle(Node* parent, Vec2 position, float delay, bool phase, int z)
{
    constexpr Burst_Kind level{"PhaseCompleteParticle.plist", 1, "Phase_complete.mp3", 3};
    constexpr Burst_Kind tool{"Tool_Complete.plist", 1, "tool_particle.mp3", 4};
    One_Shot_Burst(parent, position, delay, z, phase ? level : tool);
}

void Particle_WO_SFX(Node* parent, Vec2 position, float delay, bool phase, int z)
{
    constexpr Burst_Kind level{"fallingstar.plist", 1, nullptr, 1};
    constexpr Burst_Kind tool{"Tool_Complete.plist", Item_Scale, nullptr, 2};
    One_Shot_Burst(parent, position, delay, z, phase ? level : tool);
}

ParticleSystem* Particle_Use(Node* parent, const std::string& file, float delay, Vec2 position, int z,
                             Particle_Sound sound)
{
    ParticleSystem* system = Add_Emitter(parent, file, {.at = position, .z = z});
    system->setGrouped(true);
    system->run(after(delay, call([system, sound] {
                          system->restart();
                          if (sound != Particle_Sound::Silent)
                              audio::play(sound == Particle_Sound::Cheer ? "cheer sound.ogg" : "tool_particle.mp3");
                      })));
    return system;
}

void Frame_Animation_WO_SOUND(Sprite* sprite, float delay, int first, int last, std::string_view prefix, unsigned count,
                              float secondsEach)
{
    sprite->run(after(delay, repeat(count, animate(Existing_Frames(prefix, first, last), secondsEach))));
}

void Reverse_Frame_Animation(Sprite* sprite, float delay, int first, int last, std::string_view prefix, unsigned count,
                             float secondsEach)
{
    std::vector<std::string> frames = Existing_Frames(prefix, first, last);
    std::ranges::reverse(frames);
    sprite->run(after(delay, repeat(count, animate(frames, secondsEach))));
}

void Scale_In_out(Node* node, float delay, unsigned count)
{
    node->run(after(delay, repeat(count, Pulse(0.3f, node->scale() - Scale(0.08f), node->scale()))));
}

void Jelly_effect(Node* node, float delay, unsigned count)
{
    std::vector<Action> wobble;
    for (const Vec2 squash : {Vec2{0.8, 1}, {1, 0.8}, {1, 1}, {1.1, 0.9}, {0.9, 1}, {1, 1}})
        wobble.push_back(scaleTo(0.5f, node->scale() * squash));
    node->run(after(delay, repeat(count, sequence(wobble))));
}

void Tint_Effect(Node* node, float delay)
{
    node->run(after(delay, tintTo(0.2f, {150, 150, 150}), after(0.1f, tintTo(0.2f, white))));
}

void Rotation_of_Sprite(Node* node, float delay, unsigned count)
{
    const float rest = node->rotation();
    node->run(after(delay, repeat(count, sequence(rotateTo(1, rest + 10), rotateTo(1, rest - 10)))));
}

void FadeRound_Transition(Node* node, float seconds)
{
    createSprite(node, "Transition_Fill.png", Screen_Centre, 3, 3, 5000)->run(after(0.2f, removeSelf()));
    createSprite(node, "Transition_Round.png", Screen_Centre, 1, 1, 5000)
        ->run(sequence(scaleTo(seconds, 10), removeSelf()));
}

Action Pulse(float secondsEach, Scale first, Scale second)
{
    return sequence(scaleTo(secondsEach, first), scaleTo(secondsEach, second));
}

Action Swing(float secondsEach, float first, float second)
{
    return forever(rotateTo(secondsEach, first), rotateTo(secondsEach, second));
}

Action Tumble_Away(bool toRight)
{
    const Action fall = together(moveBy(1.5f, {toRight ? 200 : -200, -500}), rotateBy(1.5f, -360));
    return sequence(Pulse(0.2f, Item_Scale + 0.1f, Item_Scale), fall, hide());
}

Action Nudge(float secondsEach, Vec2 offset)
{
    return sequence(moveBy(secondsEach, offset), moveBy(secondsEach, -offset));
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, float scaleX, float scaleY, int z)
{
    return parent->addSprite(file, {.at = position, .scale = {scaleX, scaleY}, .z = z});
}

Rect Unscaled_Box(const Node* space, const Node* object)
{
    return Rect::around(object->positionIn(*space), object->size());
}

bool Object_Touch(const Node* space, const Node* object, Vec2 point)
{
    return (object->parent() == space ? object->box() : Unscaled_Box(space, object)).contains(point);
}

bool Object_Sprite(const Node* spaceA, const Node* a, const Node* spaceB, const Node* b)
{
    return Unscaled_Box(spaceA, a).meets(Unscaled_Box(spaceB, b));
}

} // namespace plimbury
