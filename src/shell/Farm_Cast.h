// What the menus and the levels both know about the farm's animals and its tractor.
#pragma once

#include "app/state/Globals.h"
#include "skeleton/skeleton.h"

namespace plimbury {

// The slots that are hidden on a clean animal.
inline constexpr std::string_view Cow_Dirt[] = {"Back_Left_Dirt", "Face_Dirt", "Body_Dirt", "Front_Left_Dirt",
                                                "Front_Right_Dirt"};
inline constexpr std::string_view Pig_Dirt[] = {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt", "R_Leg_Dirt"};
inline constexpr std::string_view Dog_Dirt[] = {"Body_Dirt",  "Face_Dirt",  "L_Hand_Dirt",
                                                "L_Leg_Dirt", "R_Leg_Dirt", "Tail_Dirt"};
inline constexpr std::string_view Sheep_Dirt[] = {"Body_Dirt",  "Face_Dirt",   "L_Hand_Dirt", "L_Ear_Dirt",
                                                  "R_Ear_Dirt", "R_Hand_Dirt", "R_Leg_Dirt"};
inline constexpr std::string_view Lion_Dirt[] = {"Body_Dirt", "Face_Dirt", "L_Leg_Dirt", "R_Leg_Dirt", "R_Hand_Dirt"};
inline constexpr std::string_view Crocodile_Dirt[] = {"Body_Dirt",  "Face_Dirt",   "L_Hand_Dirt",
                                                      "L_Leg_Dirt", "R_Hand_Dirt", "R_Leg-Dirt"};
inline constexpr std::string_view Crocodile_Litter[] = {"L_Hand_Stick", "L_Leg_Leaf",  "L_Leg_Stick", "R_Hand_Leaf",
                                                        "R_Hand_Stick", "R_Leg_Stick", "Body_Leaf_1", "Body_Leaf_2",
                                                        "Body_Stick",   "Head_Leaf",   "Head_Stick",  "L_Hand_Leaf"};

// An animal that loops a clip.
Skeleton* Add_Animal(Node* parent, const std::string& name, const std::string& clip, const Placement& placement);
// Hides the slots PREFIX1 to PREFIXcount.
void Hide_Slot_Series(Skeleton* animal, std::string_view prefix, int count);

// The tractor with its shadow and turning wheels. It drives from `start` to `end` again and again.
Sprite* Add_Tractor(Node* parent, Vec2 start, Vec2 end, float seconds);

} // namespace plimbury
