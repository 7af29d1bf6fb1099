/*
 * Derives all its numbers from one generator, so each draw shifts what later callers get.
 */
#include "engine/random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937 generator;

} // namespace

void seed(std::uint32_t value)
{
    generator.seed(value);
}

std::uint32_t arc4random()
{
    return static_cast<std::uint32_t>(generator());
}

int below(int count)
{
    return static_cast<int>(arc4random() % static_cast<std::uint32_t>(count));
}

int between(int low, int high)
{
    return low + below(high - low + 1);
}

// Rounding to float lets the largest draws become exactly 1.
float fraction()
{
    return static_cast<float>(arc4random() / 4294967296.0);
}

} // namespace engine::random
