/*
 * Cuts the top-left 290 × 290 square of an outline into cells, blackens each cell in the result
 * whose inked pixels reach half its area, then draws the grid over the outline. The cell size and
 * count follow from N alone, so the report recomputes them with the same functions.
 */
#include "characters/Digitisation.h"

#include <algorithm>

namespace {
int inkedPixels(const Bitmap& outline, int left, int top, int side)
{
    const Rect inside = Rect{left, top, left + side, top + side}.intersected(outline.bounds());
    int white = 0;
    if (!inside.isEmpty())
        for (int y = inside.top; y < inside.bottom; ++y) {
            const ColorValue* row = outline.scanLine(y);
            white += static_cast<int>(std::count(row + inside.left, row + inside.right, kWhite));
        }
    // A pixel outside the bitmap reads as 0xFFFFFFFF, which is not white either.
    return side * side - white;
}

void drawLine(Bitmap& bitmap, int fromX, int fromY, int toX, int toY)
{
    bitmap.moveTo(fromX, fromY);
    bitmap.lineTo(toX, toY);
}
}  // namespace

int digitisationCellSize(int gridCount) { return kDigitisedSide / std::clamp(gridCount, kFewestGridCells, kMostGridCells); }

int digitisationInkThreshold(int cellSide) { return cellSide * cellSide / 2; }

int digitisationCellsPerSide(int gridCount) { return kDigitisedSide / digitisationCellSize(gridCount); }

void digitise(Bitmap& outline, Bitmap& result, int gridCount)
{
    const int side = digitisationCellSize(gridCount);
    // For N = 21, s = 13 and the last cell starts at 273, the largest multiple of 13 not above
    // 277, giving 22 cells a side.
    const int lastCell = kDigitisedSide - side;
    for (int x = 0; x <= lastCell; x += side)
        for (int y = 0; y <= lastCell; y += side)
            if (inkedPixels(outline, x, y, side) >= digitisationInkThreshold(side))
                result.fillRect({x, y, x + side, y + side}, kBlack);

    outline.pen().color = kGridColor;
    for (int x = 0; x <= lastCell; x += side)
        for (int y = 0; y <= lastCell; y += side) {
            drawLine(outline, x, y, x + side, y);
            drawLine(outline, x, y, x, y + side);
        }
    // The closing lines go at K · s, which is 286 for N = 21, not at 290, since the last 4 pixels
    // belong to no cell.
    const int gridEnd = digitisationCellsPerSide(gridCount) * side;
    drawLine(outline, 0, gridEnd, gridEnd, gridEnd);
    drawLine(outline, gridEnd, 0, gridEnd, gridEnd);
}
