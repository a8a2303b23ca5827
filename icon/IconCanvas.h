#pragma once
#include "platform/Bitmap.h"

// The icon is 32 × 32 cells kept as the pixels of a 32 × 32 model bitmap (the preview). The
// 321 × 321 view shows cell (c, r) ten times enlarged as the 9 × 9 interior
// (10c + 1, 10r + 1)–(10c + 10, 10r + 10) between one-pixel grid lines at every tenth pixel.
constexpr int kIconSide = 32;
constexpr int kIconCellPitch = 10;
constexpr int kIconViewSide = kIconSide * kIconCellPitch + 1;
constexpr ColorValue kIconGridColor = 0xC0C0C0;

// The column or row of the cell under a view coordinate. Division truncates toward zero, so
// −5 still lies in cell 0 and −15 in cell −1.
constexpr int iconCellAt(int viewCoordinate) { return viewCoordinate / kIconCellPitch; }

// True for a pointer position on a grid line, and for multiples of ten outside the view such
// as −10: a stroke paints nothing there.
constexpr bool isOnIconGridLine(int x, int y) { return x % kIconCellPitch == 0 || y % kIconCellPitch == 0; }

constexpr Rect iconCellInterior(int column, int row)
{
    return {kIconCellPitch * column + 1, kIconCellPitch * row + 1, kIconCellPitch * (column + 1),
            kIconCellPitch * (row + 1)};
}

// Paints the cell under view position (x, y) with color in the view and the model. A cell
// outside the 32 × 32 icon changes nothing.
void paintIconCellAt(Bitmap& view, Bitmap& model, int x, int y, ColorValue color);

// Whitens the view's cells and the model and draws the 33 + 33 grid lines. The view is left
// with a white brush and the grid colour as its pen; its corner pixel (320, 320), on no line,
// is left as it was.
void clearIconCanvas(Bitmap& view, Bitmap& model);

// Fills every cell interior of the view with its model colour; grid lines are left as they are.
void showIconModel(Bitmap& view, const Bitmap& model);
