/*
 * Cuts a picture into the rectangles worth drawing and marks those that are fully opaque. Square
 * cells are classified by their alpha, equal neighbours in a row join into a run, and a run that
 * continues a block just above lengthens it. The blocks are then converted from pixels, top row
 * first, to shares of the picture with y up.
 */
#include "platform/desktop/coverage.h"

namespace desktop {
namespace {

constexpr int cellSize = 48;
constexpr int filterReach = 4;
constexpr int smallestWorthCutting = 4 * cellSize;

enum class Cover { Clear, Mixed, Opaque };

// The corner pixel sets the alpha that the cell and filterReach pixels around it must match: the
// cell at 48, 48 is checked from 44 to 99 both ways. So a clear cell with something visible that
// close counts as Mixed and is kept.
Cover coverOf(const Bitmap& bitmap, int left, int top)
{
    const int right = std::min(left + cellSize + filterReach, bitmap.width);
    const int bottom = std::min(top + cellSize + filterReach, bitmap.height);
    const std::uint8_t alpha = bitmap.at(left, top).alpha;
    if (alpha != 0 && alpha != 255)
        return Cover::Mixed;
    for (int y = std::max(top - filterReach, 0); y < bottom; ++y)
        for (int x = std::max(left - filterReach, 0); x < right; ++x)
            if (bitmap.at(x, y).alpha != alpha)
                return Cover::Mixed;
    return alpha == 0 ? Cover::Clear : Cover::Opaque;
}

// Cells of one kind, side by side and then row upon row, in pixels.
struct Block {
    int left, right, top, bottom;
    Cover cover;
};

// Clear runs are never stored, so one finds no block to lengthen and is dropped. That also
// disposes of the run of no width that a row begins with.
void addRun(std::vector<Block>& blocks, const Block& run)
{
    const auto above = std::find_if(blocks.rbegin(), blocks.rend(), [&](const Block& block) {
        return block.bottom == run.top && block.left == run.left && block.right == run.right &&
               block.cover == run.cover;
    });
    if (above != blocks.rend())
        above->bottom = run.bottom;
    else if (run.cover != Cover::Clear)
        blocks.push_back(run);
}

} // namespace

std::vector<Patch> findPatches(const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return {};
    if (std::max(bitmap.width, bitmap.height) < smallestWorthCutting)
        return {{engine::unitSquare, false}};

    std::vector<Block> blocks;
    for (int top = 0; top < bitmap.height; top += cellSize) {
        Block run{0, 0, top, std::min(top + cellSize, bitmap.height), Cover::Clear};
        for (int left = 0; left < bitmap.width; left += cellSize) {
            if (const Cover cover = coverOf(bitmap, left, top); cover != run.cover) {
                addRun(blocks, run);
                run.left = left;
                run.cover = cover;
            }
            run.right = std::min(left + cellSize, bitmap.width);
        }
        addRun(blocks, run);
    }

    std::vector<Patch> patches;
    const engine::Vec2 pixel{1.0 / bitmap.width, 1.0 / bitmap.height};
    for (const auto& [left, right, top, bottom, cover] : blocks) {
        // Flips y: in a picture 200 high, rows 0 to 47 get corner 152 and size 48, which become
        // 0.76 and 0.24.
        const engine::Vec2 corner{left, bitmap.height - bottom}, size{right - left, bottom - top};
        patches.push_back({engine::Rect::from(corner * pixel, size * pixel), cover == Cover::Opaque});
    }
    return patches;
}

} // namespace desktop
