// Particle systems, described by property-list files (see docs/assets.md).
#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

struct ParticleRecipe;

// Emits from the moment it is made, until its duration is over or it is stopped.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    // Begins the emission anew.
    void restart();
    // Ends the emission; the particles in the air finish their flight.
    void stop() { emitting = false; }
    // Whether it is emitting.
    bool isActive() const { return emitting; }
    // Seconds of emission; -1 for a system that emits until it is stopped.
    float duration() const;
    // Grouped particles move with the emitter; others stay where they were let go.
    void setGrouped(bool isGrouped) { grouped = isGrouped; }
    // Shows this picture in place of the file's own.
    void setPicture(const std::string& name);

    const std::string& file() const { return source; }
    std::size_t particleCount() const { return particles.size(); }

private:
    // Only what it was born with and its age: the flight is worked out when it is drawn.
    struct Particle {
        Vec2 emitterAt; // in the design space
        Vec2 start, velocity;
        float age, life, size, tilt, spin;
        Colour colour;
        std::uint32_t look;
    };

    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& toWorld) const override;
    void emit(int count, float withinSeconds);

    std::string source;
    std::shared_ptr<const ParticleRecipe> recipe;
    std::vector<PictureRef> pictures;
    std::vector<Particle> particles;
    float elapsed = 0, owed = 0;
    bool emitting = false, grouped = false;
};

} // namespace engine
