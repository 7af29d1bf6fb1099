/*
 * Builds the mouth close-up: germs, teeth and tools first, then the tool in hand with its brush
 * particles. Trays, icons and plate start beyond the sides, 800 units from where they are used,
 * and the step code slides them in and out. Parts that appear later are created hidden in their
 * final place, so the work code only has to show them. The entry effect brings the brush in and
 * then opens the first step.
 */
#include "levels/crocodile/Crocodile_View_2.h"

namespace plimbury {
namespace {

// The order is that of Jaws, bottom then top, and the picture numbers are the index plus one.
// On_Plate is measured within the plate, the other places within the view.
constexpr struct {
    const char* Row;
    Vec2 Teeth, Broken_Tooth, New_Tooth, On_Plate;
} Jaw_Layouts[] = {
    {"Teeth_Bottom.png", {579, 239}, {529, 166}, {531, 189}, {236, 272}},
    {"Teeth_Up.png", {579, 406}, {709, 441}, {710, 420}, {269, 157}},
};

} // namespace

Crocodile_View_2::Crocodile_View_2() : Editing({.Background = "COCOCD_BG1.png", .Rearm_Delay = 0.5f})
{
    Add_Germs();
    Add_Teeth();
    Add_Tools();

    // The emitter below hangs on Tool_Sprite, which has to be there by then.
    Add_Bar_And_Tool();
    Brush_Particle =
        Add_Emitter(Tool_Sprite, "COCODV_Tooth_Brush_Particle.plist", {.at = {615, 90}, .scale = 1.3f, .z = -1});
    Brush_Particle->setGrouped(true);

    Begin(0.5f, std::nullopt);
}

void Crocodile_View_2::Add_Germs()
{
    // Germ and burst are pushed together, so both lists keep the same index, which Tap_Germ relies
    // on. The burst waits at Far_Away until a tap moves it.
    const auto addGerm = [this](int picture, Vec2 at, const auto&... antics) {
        Germs.push_back(addSprite(Numbered("COCOCD_Germs_", picture), {.at = at, .scale = Item_Scale}));
        Germs.back()->run(forever(antics...));
        Germ_Particles.push_back(
            Add_Emitter(this, "Zoom_Germs_Particle.plist", {.at = Far_Away, .scale = 1.3f, .z = 3}));
        Germ_Particles.back()->setGrouped(true);
    };
    // Two whirls, down to 0.7 and back to Item_Scale, make a loop of six seconds that ends at the
    // size it began with.
    const auto whirlTo = [](float scale) { return together(scaleTo(3, scale), rotateBy(3, 360)); };

    addGerm(1, {428, 296}, together(rotateBy(1, 360), jumpBy(0.5f, {}, 20)), Pulse(0.5f, {1.1, 0.8}, 1), delay(2));
    addGerm(2, {721, 278}, Nudge(2, {-70, 0}), delay(1));
    // The quarter turn is undone within the same round; otherwise the germ would be turned further
    // with each repeat.
    addGerm(3, {640, 347}, delay(2), backOut(rotateBy(0.5f, -90)), delay(1), rotateBy(0.5f, 90));
    addGerm(1, {556, 359}, whirlTo(0.7f), whirlTo(Item_Scale));
    addGerm(3, {527, 274}, Nudge(1, {0, -25}));
}

void Crocodile_View_2::Add_Teeth()
{
    const auto addPart = [this](const std::string& picture, Vec2 at) {
        return addSprite("COCOCD_" + picture, {.at = at, .scale = Item_Scale});
    };
    for (int number = 1; Jaw & jaw : Jaws) {
        const auto& layout = Jaw_Layouts[number - 1];
        addPart(std::string("White_") + layout.Row, layout.Teeth);
        // The yellow row lies exactly over the white one, so fading it uncovers white teeth. The
        // broken tooth is layered in the same way.
        jaw.Yellow = addPart(std::string("Yellow_") + layout.Row, layout.Teeth);
        jaw.Broken_Tooth = addPart(Numbered("White_Broken_", number), layout.Broken_Tooth);
        jaw.Yellow_Broken = addPart(Numbered("Yellow_Broken_", number), layout.Broken_Tooth);
        ++number;
    }
    // The new teeth, over both rows.
    for (int number = 1; Jaw & jaw : Jaws) {
        jaw.New_Tooth = addPart(Numbered("New_Teeth_", number), Jaw_Layouts[number - 1].New_Tooth);
        // Hidden, yet already in its gap: its box is the tong's target and its place is where the
        // hint points.
        jaw.New_Tooth->hide();
        ++number;
    }
}

void Crocodile_View_2::Add_Tools()
{
    // Starts at x = 1736, and the slide of 800 to the left brings it to 936.
    Tool_Tray = addSprite("LCV_Wood_Plate_Thumb.png", {.at = {1736, 81}, .scale = Item_Scale, .flipped = true});
    Paste_Icon = addSprite("COCOCD_TeethPaste_Thumb.png", {.at = {1774, 135}, .scale = Item_Scale});
    Tong_Icon = addSprite("COCOCD_Tong_Thumb.png", {.at = {1782, 120}, .scale = Item_Scale, .flipped = true});

    // From x = -632 the slide to the right takes it to 168, close to where Over_Plate points.
    Side_Plate = addSprite("COCOCD_Side_Plate.png", {.at = {-632, 130}, .scale = Item_Scale});
    for (int number = 1; Jaw & jaw : Jaws) {
        // Broken and new tooth share one place on the plate; Swap_Plate exchanges them.
        const Placement onPlate{.at = Jaw_Layouts[number - 1].On_Plate, .hidden = true};
        jaw.Plate_Broken = Side_Plate->addSprite(Numbered("COCOCD_Plate_Broken_Teeth", number), onPlate);
        jaw.Plate_New = Side_Plate->addSprite(Numbered("COCOCD_Plate_New_Teeth", number), onPlate);
        ++number;
    }

    Brush_Icon = addSprite("COCOCD_Brush_Use.png", {.at = {-389, 221}, .scale = Item_Scale + 0.3f});
    // A child of the brush, so it travels with it and needs no slide of its own.
    Brush_Paste = Brush_Icon->addSprite("COCOCD_Paste_Brush.png", {.at = {485, 111}, .scale = 0.7f, .hidden = true});
}

void Crocodile_View_2::Enter_Effect()
{
    Brush_Icon->run(sequence(sound("Tool_Exit.mp3"), moveBy(1, {800, 0})));
    // Slightly longer than the brush's one-second slide, which goes from x = -389 to 411.
    Finish_Step(1.1f);
}

} // namespace plimbury
