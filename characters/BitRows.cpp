/*
 * Reads a character's pictures as rows of "0" and "1", one sampled pixel per digit: each pixel of
 * the small rendering, or the top-left pixel of each digitisation cell. Only the grid rows meant
 * for display are cut off above 32 cells a side.
 */
#include "characters/BitRows.h"

#include "characters/Digitisation.h"

namespace {
// Rows of `count` digits, digit (i, j) taken from pixel (pitch · i, pitch · j).
std::vector<std::string> blackPixelRows(const Bitmap& picture, int count, int pitch)
{
    std::vector<std::string> rows;
    for (int j = 0; j < count; ++j) {
        std::string row;
        for (int i = 0; i < count; ++i) row += picture.pixel(pitch * i, pitch * j) == kBlack ? '1' : '0';
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

std::vector<std::string> smallBitmapRows(const Bitmap& smallRendering)
{
    return blackPixelRows(smallRendering, kSmallBitmapSide, 1);
}

std::vector<std::string> digitisedGridRows(const Bitmap& result, int gridCount)
{
    // For N = 33, s = 8 and K = 36, so no rows are returned.
    if (digitisationCellsPerSide(gridCount) > kMostGridRowsShown) return {};
    return digitisedGridBits(result, gridCount);
}

std::vector<std::string> digitisedGridBits(const Bitmap& result, int gridCount)
{
    return blackPixelRows(result, digitisationCellsPerSide(gridCount), digitisationCellSize(gridCount));
}
