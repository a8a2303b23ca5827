#pragma once
#include "platform/Bitmap.h"

#include <array>

// The 405 × 405 part of a picture that its scroll box shows: client pixel (x, y) shows picture
// pixel (originX + x, originY + y), where the origin is the scroll position.
constexpr int kVisibleSide = 405;

using VisibleRow = std::array<ColorValue, kVisibleSide>;

// Row y of the visible square: the 405 values pixel() reads there, so 0xFFFFFFFF beyond the
// picture. Points straight into the picture when the row lies wholly inside it, otherwise into
// spare, which is filled for the occasion.
const ColorValue* visibleRow(const Bitmap& picture, int originX, int originY, int y, VisibleRow& spare);

// Converts a row into another that does not overlap it. Blocks of eight over pointers marked as
// not overlapping let the compiler vectorise the loop at the build's optimisation level.
template <typename Convert>
void convertRow(const ColorValue* __restrict in, ColorValue* __restrict out, int width, Convert convert)
{
    int x = 0;
    for (; x + 8 <= width; x += 8)
        for (int i = 0; i < 8; ++i) out[x + i] = convert(in[x + i]);
    for (; x < width; ++x) out[x] = convert(in[x]);
}

// Writes convert(p) for each pixel p of the visible square to the same place in target's own
// 405 × 405 square (clipped to target). picture and target are different bitmaps.
template <typename Convert>
void convertVisibleSquare(const Bitmap& picture, int originX, int originY, Bitmap& target, Convert convert)
{
    const Rect square = Rect{0, 0, kVisibleSide, kVisibleSide}.intersected(target.bounds());
    if (square.isEmpty()) return;
    const int width = square.right;
    const int height = square.bottom;
    VisibleRow spare;
    for (int y = 0; y < height; ++y)
        convertRow(visibleRow(picture, originX, originY, y, spare), target.scanLine(y), width, convert);
    target.markDamaged(square);
}
