#pragma once
#include "platform/Bitmap.h"

// Digitising a character: the 290 × 290 square at the top-left of its outline drawing is cut
// into square cells, and each cell turns black when at least half of its pixels carry ink.

constexpr int kDigitisedSide = 290;
// The range of the grid count N, which the window's up-down holds.
constexpr int kFewestGridCells = 2;
constexpr int kMostGridCells = 99;
constexpr ColorValue kGridColor = 0xFF0000;  // blue

// The cell side s = 290 / N for a grid count N of 2 … 99; counts outside that range are taken
// as the nearest limit, so a cell is always at least 2 pixels wide.
int digitisationCellSize(int gridCount);

// The inked pixels that turn a cell of side s black: s·s / 2, truncated.
int digitisationInkThreshold(int cellSide);

// The cells per side, K = 290 / s: N up to 20, more from 21 on (22 cells of 13 pixels for 21).
int digitisationCellsPerSide(int gridCount);

// Counts the ink of every cell of outline (any pixel but exactly white counts, smoothing shades
// included) and fills the cells with at least s·s / 2 inked pixels black in result; then, with
// the outline's pen set to blue, draws each cell's top and left edge over the outline and the
// closing lines along the bottom and right at K·s. Cells run column by column, top to bottom.
void digitise(Bitmap& outline, Bitmap& result, int gridCount);
