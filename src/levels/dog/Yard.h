// What the dog yard's two views share.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

// The sky's ornaments, the yard, its bush and a butterfly. Returns the yard.
Sprite* Add_Yard(Node* view);

// The puppy, clean.
Skeleton* Add_Puppy(Node* view, const std::string& clip, const Placement& placement);

// One of the three clips of a puppy with nothing to do.
const char* Random_Playful_Clip();

} // namespace plimbury
