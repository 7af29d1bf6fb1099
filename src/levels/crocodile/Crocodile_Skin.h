// Where things sit on the crocodile, in its skeleton's space.
#pragma once

#include "app/state/Globals.h"

#include <string_view>

namespace plimbury {

// The leaves and sticks that are picked off: the slot that shows each, where it is picked, and
// where it lands in the dustbin.
inline constexpr struct {
    std::string_view Slot;
    Vec2 At, Bin_Leaf_Drop_Pos;
} Crocodile_Leaves[] = {
    {"Body_Leaf_1", {30, 767}, {300, 145}},   {"Body_Leaf_2", {0, 450}, {150, 150}},
    {"Body_Stick", {-17, 680}, {200, 145}},   {"Head_Leaf", {17, 1323}, {175, 150}},
    {"Head_Stick", {-140, 1327}, {277, 203}}, {"L_Hand_Leaf", {-167, 807}, {134, 215}},
};

inline constexpr Vec2 Crocodile_Drops[] = {{-120, 1347}, {-7, 1243},  {143, 1333}, {213, 1057}, {-7, 1013},
                                           {-220, 997},  {-133, 717}, {20, 777},   {203, 773},  {137, 537},
                                           {-140, 480},  {-7, 363},   {210, 290}};

inline constexpr Vec2 Crocodile_Foam_Spots[] = {
    {-123, 1330}, {33, 1387},  {160, 1320},  {3, 1123},   {-237, 1107}, {-297, 1233}, {290, 1210}, {240, 1063},
    {80, 957},    {-97, 1003}, {-233, 1007}, {-127, 847}, {27, 857},    {190, 827},   {253, 687},  {340, 587},
    {-227, 760},  {-300, 620}, {-47, 707},   {90, 693},   {127, 537},   {227, 453},   {210, 327},  {217, 197},
    {-77, 557},   {-173, 440}, {27, 397},    {-217, 287}, {-180, 167},  {-17, 290},   {360, 433},
};

} // namespace plimbury
