#include "engine/services.h"

#include <random>

namespace engine {

std::uint32_t Entropy::seed()
{
    return std::random_device("/dev/urandom")();
}

Services& services()
{
    static Services installed;
    return installed;
}

} // namespace engine
