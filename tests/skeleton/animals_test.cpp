/*
 * Checks the game's own skeleton files against a table of the clips and slots that the game uses
 * for each animal. Both tests run once per entry of the table. The first plays the clips and reads
 * the slots through a Skeleton, while the second reads the parsed rig and compares the boxes and
 * bones of its setup pose. An animal's name doubles as its file name, so an entry is tied to its
 * assets by spelling alone.
 */
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

// Numbers start at 1: "Leaf_" with 7 gives Leaf_1 to Leaf_7. A count of 0 gives an empty list.
std::vector<std::string> Series(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(prefix + std::to_string(number));
    return names;
}

// The first list is taken by value and extended, so the caller's list stays unchanged. A bare
// braced list cannot be an operand, which is why the lion's first list names its type.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What the game asks of each animal: the clips it plays, and the slots it shows and hides.
struct Animal {
    // Also the base of the file names, so it keeps the case and spaces of the assets, as in "worm"
    // and "Honeybee spin".
    std::string Name;
    std::vector<std::string> Clips;
    // Dirt, leaves, sticks, wounds, cotton and tack: on the animal until the game takes them off.
    std::vector<std::string> Worn = {};
    // Slots that the game hides for good.
    std::vector<std::string> Hidden = {};
};

// GoogleTest calls this to show the parameter, so a failure names the animal.
void PrintTo(const Animal& animal, std::ostream* out)
{
    *out << animal.Name;
}

// This list and the next must stay above the table: objects in one source file are initialised in
// order, and the table copies both.
const std::vector<std::string> Sheep_Dirt{"Body_Dirt",  "Face_Dirt",   "L_Hand_Dirt", "L_Ear_Dirt",
                                          "R_Ear_Dirt", "R_Hand_Dirt", "R_Leg_Dirt"};
const std::vector<std::string> Hen_Clips{"Idle", "Eyes_Moving", "Egg", "Eating_2", "Walking", "Running", "Eating_1"};

// Clip and slot names are matched letter for letter, so a respelt "Cottton_Saddle" or "R_Leg-Dirt"
// would no longer be found. The front sheep wears 7 + 7 + 9 = 23 slots.
const Animal Animals[] = {
    {"Cow",
     {"Normal", "Happy", "Eyes_Moving", "Ear_Movement", "Angry", "Sad", "Walking", "Eating"},
     {"Back_Left_Dirt", "Face_Dirt", "Body_Dirt", "Front_Left_Dirt", "Front_Right_Dirt"}},
    {"Horse",
     {"Normal", "Happy", "Walking"},
     {"Cottton_Saddle", "Saddle", "Bridle_Front", "Bridle_Back", "Back_Left", "Front_Left", "Back_Right",
      "Front_Right"}},
    {"Pig",
     {"Normal", "Jump_1", "Jump_2", "Jump_3", "Irrited", "Happy", "Sad", "Eating"},
     {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt", "R_Leg_Dirt"}},
    {"Honeybee spin", {"Happy", "Scared"}},
    {"Dog",
     {"Normal", "Eyes_Moving", "Jump", "Happy", "Sad", "Angry", "Funny", "Eating"},
     {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt", "L_Leg_Dirt", "R_Leg_Dirt", "Tail_Dirt"}},
    {"Front_Sheep", {"Sad", "Happy", "Jump", "Irrited"}, Sheep_Dirt + Series("Leaf_", 7) + Series("Cotton_", 9)},
    {"Side_Sheep", {"Running_2"}},
    {"Hen_1", Hen_Clips},
    {"Hen_2", Hen_Clips},
    {"worm", {"Moving"}, {}, {"Back", "Front"}},
    {"Lion",
     {"Happy", "Eyes_Moving", "Angry", "Sad", "Normal", "Jump"},
     std::vector<std::string>{"Body_Dirt", "Face_Dirt", "L_Leg_Dirt", "R_Leg_Dirt", "R_Hand_Dirt"} + Series("Red_", 7) +
         Series("Wood_", 7)},
    {"Cat", {"Normal", "Eyes_Moving", "Angry", "Jump"}},
    {"Crocodile",
     {"Sad", "Happy", "Normal"},
     {"Body_Dirt", "Face_Dirt", "L_Hand_Dirt", "L_Leg_Dirt", "R_Hand_Dirt", "R_Leg-Dirt", "L_Hand_Stick", "L_Leg_Leaf",
      "L_Leg_Stick", "R_Hand_Leaf", "R_Hand_Stick", "R_Leg_Stick", "Body_Leaf_1", "Body_Leaf_2", "Body_Stick",
      "Head_Leaf", "Head_Stick", "L_Hand_Leaf"}},
};

struct Every_Animal : TestWithParam<Animal> {
    // Whether a bone is `ancestor` or hangs from it.
    static bool Hangs_From(const Rig& rig, int bone, int ancestor)
    {
        // The walk begins at the bone itself, so a bone counts as hanging from itself. It ends
        // above a root, where the parent is none.
        for (; bone != Rig::none; bone = rig.bones[static_cast<std::size_t>(bone)].parent)
            if (bone == ancestor)
                return true;
        return false;
    }

    Test_Player player; // for the game's own assets, and to fail on any clip or slot that they lack
};

TEST_P(Every_Animal, Has_Every_Clip_And_Slot_The_Game_Asks_For)
{
    const Animal& animal = GetParam();
    Skeleton skeleton(animal.Name);
    // An unknown clip returns a length of 0, so the lower bound catches missing clips as well as
    // ones too short to see.
    for (const std::string& clip : animal.Clips)
        EXPECT_GT(skeleton.play(clip), 0.1f) << clip;
    for (const std::string& slot : animal.Worn + animal.Hidden)
        EXPECT_EQ(skeleton.slotAlpha(slot), 1) << slot;
}

// What the animal wears shows from the start, and moves with the part of the body that it lies on.
TEST_P(Every_Animal, Wears_Its_Dirt_And_Tack_On_A_Part_Of_Its_Body)
{
    const Animal& animal = GetParam();
    const auto rig = assets().parsed(animal.Name + ".json", Rig::parse);
    ASSERT_NE(rig, nullptr);
    const auto is_worn = [&](const std::string& name) {
        return std::ranges::find(animal.Worn, name) != animal.Worn.end();
    };
    for (const std::string& name : animal.Worn) {
        const auto slot = std::ranges::find(rig->slots, name, &Rig::Slot::name);
        ASSERT_NE(slot, rig->slots.end()) << name;
        // Without an attachment in the setup pose the slot would start out empty. The assertion
        // also guards the next line, which uses the value as an index.
        ASSERT_NE(slot->setup, Rig::none) << name << " is not in the setup pose";
        const Rect box = slot->attachments[static_cast<std::size_t>(slot->setup)].box;
        EXPECT_TRUE(std::ranges::any_of(
            rig->slots,
            [&](const Rig::Slot& part) {
                // A part counts if it is not worn itself, shows something, carries the slot's bone
                // and overlaps its box. Parts on a bone without a parent are left out: whatever
                // hangs below such a bone would pass by overlap alone, even if it did not follow
                // the limb it lies on.
                return !is_worn(part.name) && part.setup != Rig::none && Hangs_From(*rig, slot->bone, part.bone) &&
                       rig->bones[static_cast<std::size_t>(part.bone)].parent != Rig::none &&
                       part.attachments[static_cast<std::size_t>(part.setup)].box.meets(box);
            }))
            << name << " lies on no part of the body that carries it";
    }
}

// GoogleTest allows only letters, digits and underscores in test names, so "Honeybee spin" becomes
// "Honeybee_spin".
INSTANTIATE_TEST_SUITE_P(Skeletons, Every_Animal, ValuesIn(Animals), [](const auto& info) {
    std::string name = info.param.Name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace plimbury::drive
