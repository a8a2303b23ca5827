#pragma once
#include "platform/Bitmap.h"

#include <string>
#include <vector>

// A character's pictures as rows of "0" and "1", one digit a pixel or a cell, top row first.

// The top-left 16 × 16 pixels of the small rendering of a character: "1" where the pixel is
// exactly black, as the bitmap enlargement draws its blocks.
constexpr int kSmallBitmapSide = 16;
std::vector<std::string> smallBitmapRows(const Bitmap& smallRendering);

// The grid that digitise drew into result for a grid count N: K × K cells of side s
// (digitisationCellsPerSide, digitisationCellSize), "1" for a black cell, read at its top-left
// pixel. Grids of more than 32 cells a side (N above 32) give no rows: they would not fit the
// window, and a pupil cannot read them.
constexpr int kMostGridRowsShown = 32;
std::vector<std::string> digitisedGridRows(const Bitmap& result, int gridCount);
// The same rows however many, for what is counted over the whole grid.
std::vector<std::string> digitisedGridBits(const Bitmap& result, int gridCount);
