/*
 * Gives the null back ends their few working defaults and builds the shared Services on first use.
 */
#include "engine/services.h"

#include <iostream>
#include <random>

namespace engine {

void Log::print(const std::string& text)
{
    std::cout << text << std::endl;
}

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
