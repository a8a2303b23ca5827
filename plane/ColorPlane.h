#pragma once
#include "platform/Bitmap.h"

// The colour plane exercise: one primary is set by hand (1 red, 2 green, 3 blue); the primary
// after it (red → green → blue → red) runs along x and the one after that along y, each from
// 255 down to 0.
bool isManualPrimary(int manualColor);

// The manual amount for a track bar position 0 … kLastManualPosition: 255, 247, …, 7, and 0 at
// the end. The window's track bar holds that range.
constexpr int kLastManualPosition = 32;
int manualAmount(int trackPosition);

// The colour with the manual primary at manualAmount and the x- and y-axis primaries at the
// given amounts; manualColor must be 1, 2 or 3.
ColorValue planeColor(int manualColor, int manualAmount, int xAmount, int yAmount);

struct PlaneAreas {
    Bitmap& xStrip;       // 257 × 25: the x-axis primary, column x at 255 − x
    Bitmap& yStrip;       // 25 × 257: the y-axis primary, row y at 255 − y
    Bitmap& manualStrip;  // 257 × 25: the manual primary, column x at 255 − x
    Bitmap& plane;        // 257 × 257: pixel (x, y) = planeColor(…, 255 − x, 255 − y)
};

// Draws the three strips and the 256 × 256 plane; column and row 256 are left as they are.
// Any manualColor other than 1, 2 or 3 draws nothing.
void drawColorPlane(const PlaneAreas& areas, int manualColor, int manualAmount);
