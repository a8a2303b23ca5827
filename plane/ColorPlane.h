#pragma once
#include "platform/Bitmap.h"

// The colour plane exercise: one primary is set by hand; the primary after it runs along x and
// the one after that along y, each from 255 down to 0.
enum class Primary { Red, Green, Blue };

// The primary after the given one: red → green → blue → red.
Primary primaryAfter(Primary primary);

// The manual amount for a track bar position 0 … kLastManualPosition: 255, 247, …, 7, and 0 at
// the end. The window's track bar holds that range.
constexpr int kLastManualPosition = 32;
int manualAmount(int trackPosition);

// The colour with the manual primary at manualAmount and the x- and y-axis primaries at the
// given amounts.
ColorValue planeColor(Primary manualColor, int manualAmount, int xAmount, int yAmount);

struct PlaneAreas {
    Bitmap& xStrip;       // 257 × 25: the x-axis primary, column x at 255 − x
    Bitmap& yStrip;       // 25 × 257: the y-axis primary, row y at 255 − y
    Bitmap& manualStrip;  // 257 × 25: the manual primary, column x at 255 − x
    Bitmap& plane;        // 257 × 257: pixel (x, y) = planeColor(…, 255 − x, 255 − y)
};

// Draws the three strips and the 256 × 256 plane; column and row 256 are left as they are.
void drawColorPlane(const PlaneAreas& areas, Primary manualColor, int manualAmount);
