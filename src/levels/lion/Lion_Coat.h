// What sits in the lion's coat. Places are in the skeleton's units.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// Entry n must name the splinter at Lion_Splinter_Spots[n], because plucking a box hides the slot
// with the same index: box 2 at {-128, 302} hides Wood_3.
inline constexpr std::string_view Lion_Splinters[] = {"Wood_1", "Wood_2", "Wood_3", "Wood_4",
                                                      "Wood_5", "Wood_6", "Wood_7"};
// Cleared all together when the healing starts, so their order carries no meaning.
inline constexpr std::string_view Lion_Sores[] = {"Red_1", "Red_2", "Red_3", "Red_4", "Red_5", "Red_6", "Red_7"};

inline constexpr Vec2 Lion_Splinter_Spots[] = {{82, 460},  {-92, 422}, {-128, 302}, {148, 227},
                                               {-43, 160}, {105, 105}, {-78, 57}};
// Same order and length as Lion_Splinter_Spots: the tag of splinter box n decides whether dab n
// may be squeezed out.
inline constexpr Vec2 Lion_Cream_Spots[] = {{-82, 428}, {70, 452}, {-117, 293}, {130, 228},
                                            {-28, 155}, {83, 115}, {-65, 58}};

inline constexpr Vec2 Lion_Foam_Spots[] = {
    {-120, 442}, {0, 428},    {103, 428},  {175, 503}, {127, 585}, {65, 638},  {3, 587},  {-32, 653}, {-112, 603},
    {-153, 530}, {-122, 370}, {-18, 350},  {97, 353},  {110, 278}, {128, 203}, {85, 125}, {22, 200},  {25, 270},
    {-63, 285},  {-122, 283}, {-132, 210}, {-62, 177}, {-65, 110}, {-85, 42},  {73, 45},
};

inline constexpr Vec2 Lion_Drops[] = {
    {-137, 602}, {-175, 502}, {-3, 573},  {-48, 638}, {62, 648},   {135, 560}, {150, 457},
    {107, 358},  {65, 410},   {-72, 422}, {2, 378},   {-113, 348}, {-10, 283}, {-113, 252},
    {-38, 170},  {52, 190},   {117, 260}, {85, 125},  {-67, 82},
};

} // namespace plimbury
