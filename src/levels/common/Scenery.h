// Things that move in the background of several levels. Each draws its random path once and then repeats it.
#pragma once

#include "app/state/Globals.h"

#include <string_view>

namespace plimbury {

// Two clouds that cross the sky, one from each side.
void Add_Clouds(Node* parent);
// The sun, with turning rays.
Sprite* Add_Sun(Node* parent, const Placement& placement);
// A tower whose sails turn about `axle`, once in `turnSeconds`.
Sprite* Add_Windmill(Node* parent, const std::string& tower, const Placement& placement, const std::string& sails,
                     Vec2 axle, float turnSeconds);

// A flapping butterfly, from the frames PREFIX1.png and PREFIX2.png. Send it on one of the flights below.
Sprite* Add_Butterfly(Node* parent, int z, std::string_view prefix = "Common_Butterfly_",
                      float scale = Item_Scale - 0.2f);
// Once, in an arc from the bottom right and out to the left.
void Flutter_Away(Sprite* butterfly);
// Again and again, from the bottom left up into the sky.
void Flutter_Upwards(Sprite* butterfly);
// To and fro across the whole scene, between two heights.
void Flutter_Across(Sprite* butterfly, int lowest = 395, int highest = 506);

} // namespace plimbury
