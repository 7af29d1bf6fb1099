// The driver's script language (see docs/driver.md).
#pragma once

#include "drive/Player.h"

#include <istream>

namespace plimbury::drive {

// A line that is not in the language; its message names the line.
struct Bad_Script : std::runtime_error {
    using runtime_error::runtime_error;
};

// Carries a script out line by line. Returns false, at once, when `solve` gets stuck.
bool Run_Script(Player& player, std::istream& script, std::ostream& out, std::uint32_t seed);

} // namespace plimbury::drive
