// The one source of chance. Seeded from services().entropy, so a seed replays a whole run.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(std::uint32_t value);
// 32 random bits.
std::uint32_t arc4random();
// 0 to count - 1.
int below(int count);
// low to high, both included.
int between(int low, int high);
// 0 to 1.
float fraction();

} // namespace engine::random
