#pragma once

#include "shell/Router.h"

namespace plimbury {

// The first view of each level.
First_View_Table First_Views();

} // namespace plimbury
