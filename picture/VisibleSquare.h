#pragma once
#include "platform/Bitmap.h"

#include <array>

// The 405 × 405 part of a picture that its scroll box shows: client pixel (x, y) shows picture
// pixel (originX + x, originY + y), where the origin is the scroll position.
constexpr int kVisibleSide = 405;

// What the square shows beyond the picture: what pixel() reads there, high byte included.
constexpr ColorValue kBeyondPicture = 0xFFFFFFFF;

using VisibleRow = std::array<ColorValue, kVisibleSide>;

// Row y of the visible square: the 405 values pixel() reads there, so kBeyondPicture beyond the
// picture. Points straight into the picture when the row lies wholly inside it, otherwise into
// spare, which is filled for the occasion.
const ColorValue* visibleRow(const Bitmap& picture, int originX, int originY, int y, VisibleRow& spare);

// Calls convertRow(in, out, width) for each row of the visible square, in being the row as
// visibleRow() gives it and out the same row of target's own 405 × 405 square, both clipped to
// target's width, then marks that square damaged. in and out never overlap: picture and target
// are different bitmaps.
template <typename ConvertRow>
void convertVisibleRows(const Bitmap& picture, int originX, int originY, Bitmap& target, ConvertRow convertRow)
{
    const Rect square = Rect{0, 0, kVisibleSide, kVisibleSide}.intersected(target.bounds());
    if (square.isEmpty()) return;
    VisibleRow spare;
    for (int y = 0; y < square.bottom; ++y)
        convertRow(visibleRow(picture, originX, originY, y, spare), target.scanLine(y), square.right);
    target.markDamaged(square);
}
