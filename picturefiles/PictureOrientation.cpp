#include "picturefiles/PictureOrientation.h"

#include <algorithm>
#include <cstddef>

namespace {
bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// Where stored pixel (0, 0) lands among the target's pixels, and how far one step right and one
// step down in the stored picture move there. w and h are the stored sides.
struct Placement {
    std::ptrdiff_t origin;
    std::ptrdiff_t stepX;
    std::ptrdiff_t stepY;
};

Placement placementOf(int orientation, std::ptrdiff_t w, std::ptrdiff_t h)
{
    switch (orientation) {
    case 2: return {w - 1, -1, w};          // mirrored left to right
    case 3: return {w * h - 1, -1, -w};     // half a turn
    case 4: return {(h - 1) * w, 1, -w};    // mirrored top to bottom
    case 5: return {0, h, 1};               // stored rows become columns, left to right
    case 6: return {h - 1, h, -1};          // a quarter turn clockwise
    case 7: return {w * h - 1, -h, -1};
    case 8: return {(w - 1) * h, -h, 1};    // a quarter turn anticlockwise
    default: return {0, 1, w};
    }
}
}  // namespace

PictureSides orientedSides(int storedWidth, int storedHeight, int orientation)
{
    if (swapsSides(orientation)) return {storedHeight, storedWidth};
    return {storedWidth, storedHeight};
}

void placeStoredRows(Bitmap& target, int orientation, int firstRow, std::span<const ColorValue> rows)
{
    const bool swapped = swapsSides(orientation);
    const int width = swapped ? target.height() : target.width();
    const int height = swapped ? target.width() : target.height();
    if (width <= 0) return;
    const Placement placement = placementOf(orientation, width, height);
    const std::size_t count = rows.size() / static_cast<std::size_t>(width);
    ColorValue* const first = target.scanLine(0) + placement.origin + firstRow * placement.stepY;

    if (!swapped) {
        // Each stored row is a whole row of the target, in order or mirrored.
        for (std::size_t i = 0; i < count; ++i) {
            const ColorValue* from = rows.data() + i * width;
            ColorValue* to = first + static_cast<std::ptrdiff_t>(i) * placement.stepY;
            if (placement.stepX == 1)
                std::copy(from, from + width, to);
            else
                std::reverse_copy(from, from + width, to - (width - 1));
        }
        return;
    }
    // Each stored row is a column of the target. Going along the stored columns puts the few rows'
    // pixels of one column into one short run of a target row, so the target is written a cache
    // line at a time rather than a pixel at a time down its columns.
    for (int x = 0; x < width; ++x) {
        ColorValue* to = first + x * placement.stepX;
        for (std::size_t i = 0; i < count; ++i) to[static_cast<std::ptrdiff_t>(i) * placement.stepY] = rows[i * width + x];
    }
}
