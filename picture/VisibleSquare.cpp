/*
 * Returns a visible-square row either in place inside the picture or in the caller's spare array
 * padded with kBeyondPicture, which is overwritten on each call.
 */
#include "picture/VisibleSquare.h"

#include <algorithm>

const ColorValue* visibleRow(const Bitmap& picture, int originX, int originY, int y, VisibleRow& spare)
{
    // 64-bit so that no scroll position, however large, overflows the sums.
    const long long row = static_cast<long long>(originY) + y;
    const long long first = std::max<long long>(originX, 0);
    const long long last = std::min<long long>(static_cast<long long>(originX) + kVisibleSide, picture.width());
    const bool rowInside = row >= 0 && row < picture.height();
    // With width 1000 and originX 100, first is 100 and last is 505, so the row is read in place.
    if (rowInside && first == originX && last - originX == kVisibleSide)
        return picture.scanLine(static_cast<int>(row)) + originX;

    spare.fill(kBeyondPicture);
    if (rowInside && first < last) {
        const ColorValue* source = picture.scanLine(static_cast<int>(row));
        // With originX −5, picture column 0 lands at spare[5].
        std::copy(source + first, source + last, spare.begin() + (first - originX));
    }
    return spare.data();
}
