#pragma once
#include "platform/Bitmap.h"

#include <span>

// Turning a picture as an EXIF orientation (1 … 8, see ExifOrientation.h) says, while its rows
// come out of a decoder, so that the bitmap holds it as meant to be seen and no second copy of
// the whole picture is ever needed.

struct PictureSides {
    int width;
    int height;
    bool operator==(const PictureSides&) const = default;
};

// The sides of the turned picture: width and height swap for the orientations 5 … 8.
PictureSides orientedSides(int storedWidth, int storedHeight, int orientation);

// Writes rows of the stored picture into target, which has the oriented sides, each pixel where
// the turned picture shows it. rows holds whole stored rows one after another, from row
// firstRow on; they must lie within the stored picture. An orientation out of 1 … 8 counts as 1.
// Every pixel of target is written once all rows are placed; the caller marks the damage.
void placeStoredRows(Bitmap& target, int orientation, int firstRow, std::span<const ColorValue> rows);
