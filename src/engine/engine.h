// The whole engine, for a game to include.
#pragma once

#include "engine/actions.h"     // moves, fades, sequences, closures
#include "engine/application.h" // launch, background, foreground
#include "engine/assets.h"      // pictures and parsed files, shared and released
#include "engine/audio.h"       // effects and music
#include "engine/director.h"    // the frame loop, the scene stack, transitions
#include "engine/geometry.h"    // points, boxes, transforms
#include "engine/input.h"       // touches and keys
#include "engine/node.h"        // the scene graph and its scheduler
#include "engine/particles.h"   // particle systems
#include "engine/random.h"      // the seedable source of chance
#include "engine/services.h"    // what a platform supplies
#include "engine/sprite.h"      // sprites, progress bars, labels
#include "engine/widgets.h"     // buttons, menus, the scroll view
