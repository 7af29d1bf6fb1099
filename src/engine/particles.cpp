/*
 * Turns a property list into a recipe and the recipe into pictures on the canvas. The constructor
 * fetches both and calls restart, which only arms the emission: the first particles appear in the
 * next update. Each update ages the particles in the air, emits new ones and then drops those
 * whose life is over, while draw derives place, size and alpha from the age and changes nothing.
 * Updating switches itself off once the emission has ended and no particle is left.
 */
#include "engine/particles.h"

#include "engine/canvas.h"
#include "engine/random.h"

#include <pugixml.hpp>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace engine {

// A range is a Vec2 from its low to its high end.
struct ParticleRecipe {
    std::vector<std::string> pictures;
    std::vector<Colour> colours;
    float duration, burst, rate, drag, growth, opacity;
    Vec2 life, area, offset, angle, speed, gravity, size, tilt, spin, fade;
    bool inward, aligned;
};

namespace {

constexpr std::size_t mostParticles = 1000;

class PropertyList {
public:
    explicit PropertyList(const std::string& text)
    {
        pugi::xml_document document;
        if (!document.load_string(text.c_str()))
            throw std::invalid_argument("not XML");
        // A plist dict lists keys and values as siblings, so a value is the node after its key.
        // Without a plist or dict the loop finds nothing, and parseRecipe throws for want of
        // pictures.
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
            values[key.child_value()] = key.next_sibling().child_value();
    }

    std::vector<std::string> words(const std::string& key) const
    {
        std::istringstream text(values.contains(key) ? values.at(key) : "");
        return {std::istream_iterator<std::string>(text), {}};
    }
    // One number stands for both.
    Vec2 pair(const std::string& key, Vec2 fallback = {}) const
    {
        // A missing key and an empty value both give no words, hence the fallback. A word that
        // std::stof cannot read throws.
        const auto numbers = words(key);
        return numbers.empty() ? fallback : Vec2{std::stof(numbers.front()), std::stof(numbers.back())};
    }
    float number(const std::string& key, float fallback = 0) const { return pair(key, {fallback, 0}).x; }

private:
    std::map<std::string, std::string> values;
};

Colour parseColour(const std::string& text)
{
    // The first character is dropped unread and each cast keeps the low eight bits: #ff8000 gives
    // 255, 128, 0.
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

ParticleRecipe parseRecipe(const std::string& text)
{
    const PropertyList list(text);
    ParticleRecipe recipe{
        .pictures = list.words("pictures"),
        .colours = {},
        .duration = list.number("duration", -1),
        .burst = list.number("burst"),
        .rate = list.number("rate"),
        .drag = list.number("drag"),
        .growth = list.number("growth", 1),
        .opacity = list.number("opacity", 1),
        .life = list.pair("life", {1, 1}),
        .area = list.pair("area"),
        .offset = list.pair("offset"),
        .angle = list.pair("angle", {0, 360}),
        .speed = list.pair("speed"),
        .gravity = list.pair("gravity"),
        .size = list.pair("size", {20, 20}),
        .tilt = list.pair("tilt"),
        .spin = list.pair("spin"),
        .fade = list.pair("fade", {0.1f, 0.4f}),
        .inward = list.number("inward") != 0,
        .aligned = list.number("aligned") != 0,
    };
    std::ranges::transform(list.words("colours"), std::back_inserter(recipe.colours), parseColour);
    if (recipe.colours.empty())
        recipe.colours.push_back(white);
    if (recipe.pictures.empty())
        throw std::invalid_argument("no pictures");
    return recipe;
}

float within(Vec2 range)
{
    return std::lerp(range.x, range.y, random::fraction());
}

struct Flight {
    Vec2 travelled, velocity;
};

// Solves the motion in closed form, so the result does not depend on the frame rate. With drag,
// the velocity decays towards gravity / drag: launched at 100 with drag 2 and no gravity, a
// particle has travelled about 43 after one second and still moves at 13.5. Zero drag needs its
// own branch because the other divides by it.
Flight fly(const ParticleRecipe& recipe, Vec2 launch, float seconds)
{
    if (recipe.drag <= 0)
        return {(launch + recipe.gravity * (seconds / 2)) * seconds, launch + recipe.gravity * seconds};
    const Vec2 terminal = recipe.gravity / recipe.drag, excess = launch - terminal;
    const float kept = std::exp(-recipe.drag * seconds);
    return {terminal * seconds + excess * ((1 - kept) / recipe.drag), terminal + excess * kept};
}

float ramp(float share, float length)
{
    return length > 0 ? std::min(share / length, 1.0f) : 1;
}

} // namespace

// Without a recipe, emitting stays false and particles stays empty, so update and draw never reach
// the null pointer.
ParticleSystem::ParticleSystem(const std::string& file) : source(file), recipe(assets().parsed(file, parseRecipe))
{
    if (recipe)
        for (const std::string& name : recipe->pictures)
            pictures.push_back(assets().picture(name));
    restart();
}

void ParticleSystem::restart()
{
    if (!recipe)
        return;
    emitting = true;
    elapsed = 0;
    owed = recipe->burst;
    setUpdating(true);
}

float ParticleSystem::duration() const
{
    return recipe ? recipe->duration : 0;
}

void ParticleSystem::setPicture(const std::string& name)
{
    pictures = {assets().picture(name)};
}

void ParticleSystem::update(float seconds)
{
    // Ageing comes before emission, because new particles already get an age within this frame.
    for (Particle& particle : particles)
        particle.age += seconds;
    if (emitting) {
        // The fraction is carried over: at a rate of 25, a frame of 0.1 seconds owes 2.5, emits 2
        // and leaves 0.5 for the next. Particles refused by the cap are forgotten, not postponed.
        owed += recipe->rate * seconds;
        emit(static_cast<int>(std::min<float>(owed, mostParticles)), seconds);
        owed -= std::floor(owed);
        elapsed += seconds;
        emitting = recipe->duration < 0 || elapsed < recipe->duration;
    }
    // Running after emit, this also removes newborns that have outlived their life, so draw can
    // rely on age being below life.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    setUpdating(emitting || !particles.empty());
}

void ParticleSystem::emit(int count, float withinSeconds)
{
    const Vec2 emitterAt = count > 0 ? toWorld().origin : Vec2{};
    for (; count > 0 && particles.size() < mostParticles; --count) {
        const float heading = radians(within(recipe->angle));
        // Braced initialisers run in order, so the order of these fields fixes the order of the
        // random draws and thus what a seed replays.
        particles.push_back({
            .emitterAt = emitterAt,
            .start = recipe->offset + recipe->area * Vec2{random::fraction() - 0.5f, random::fraction() - 0.5f},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(recipe->speed),
            .age = within({0, withinSeconds}),
            .life = within(recipe->life),
            .size = within(recipe->size),
            .tilt = within(recipe->tilt),
            .spin = within(recipe->spin),
            .colour = recipe->colours[random::arc4random() % recipe->colours.size()],
            .look = random::arc4random(),
        });
    }
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toWorld) const
{
    for (const Particle& particle : particles) {
        const Picture& picture = *pictures[particle.look % pictures.size()];
        // The width is a divisor below.
        if (picture.size.x <= 0)
            continue;
        const float share = particle.age / particle.life;
        // Inward particles fly their path backwards: they appear at its far end and reach the
        // start as their life ends.
        const Flight flight =
            fly(*recipe, particle.velocity, recipe->inward ? particle.life - particle.age : particle.age);
        const Vec2 heading = recipe->inward ? -flight.velocity : flight.velocity;
        const float rotation = recipe->aligned ? -std::atan2(heading.y, heading.x) / radians(1)
                                               : particle.tilt + particle.spin * particle.age;
        // The particle's size is a width, and the height keeps the picture's proportions. A 40 by
        // 20 picture at size 20, with growth 3 and half its life gone, is drawn 40 by 20.
        const Size size = picture.size * (particle.size * std::lerp(1.0f, recipe->growth, share) / picture.size.x);
        // Fades are shares of the life: with 0.1 and 0.4, alpha is halved at share 0.05 and again
        // at 0.8.
        const float alpha = recipe->opacity * ramp(share, recipe->fade.x) * ramp(1 - share, recipe->fade.y);

        Affine space = toWorld;
        if (!grouped)
            space.origin = particle.emitterAt;
        const Affine placement = Affine::placing(particle.start + flight.travelled, rotation, size, {0.5f, 0.5f});
        canvas.add({&picture, space * placement, unitSquare, particle.colour, alpha});
    }
}

} // namespace engine
