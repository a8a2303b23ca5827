/*
 * Tests turning a stored picture by an orientation number from 1 to 8. orientedSides gives the
 * turned width and height, and placeStoredRows writes stored rows, starting at a given stored row
 * index, where the turned picture shows them. A 3 × 2 picture with one letter per pixel keeps each
 * expected layout readable, and 0 and 9 leave the picture as stored.
 */
#include "picturefiles/PictureOrientation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The stored picture
//   a b c
//   d e f
constexpr ColorValue a = 0xA, b = 0xB, c = 0xC, d = 0xD, e = 0xE, f = 0xF;
const std::vector<ColorValue> kStoredRows{a, b, c, d, e, f};
// No pixel of the picture has this fill colour, so any pixel left unwritten shows up as a
// mismatch.
constexpr ColorValue kUnwritten = 0x123456;

std::vector<std::vector<ColorValue>> rowsOf(const Bitmap& bitmap)
{
    std::vector<std::vector<ColorValue>> rows;
    // Each row is copied straight from its scan line, width pixels at a time.
    for (int y = 0; y < bitmap.height(); ++y) rows.emplace_back(bitmap.scanLine(y), bitmap.scanLine(y) + bitmap.width());
    return rows;
}
}  // namespace

TEST(PictureOrientation, EachOrientationPutsEveryPixelWhereTheTurnedPictureShowsIt)
{
    struct Case {
        int orientation;
        std::vector<std::vector<ColorValue>> shown;
    };
    const Case cases[] = {
        {1, {{a, b, c}, {d, e, f}}},
        {2, {{c, b, a}, {f, e, d}}},
        {3, {{f, e, d}, {c, b, a}}},
        {4, {{d, e, f}, {a, b, c}}},
        {5, {{a, d}, {b, e}, {c, f}}},
        {6, {{d, a}, {e, b}, {f, c}}},
        {7, {{f, c}, {e, b}, {d, a}}},
        {8, {{c, f}, {b, e}, {a, d}}},
        // Not an orientation: the picture as stored.
        {0, {{a, b, c}, {d, e, f}}},
        {9, {{a, b, c}, {d, e, f}}},
    };
    for (const Case& turn : cases) {
        // For 5 to 8 the sides swap, so 3 × 2 stored becomes 2 wide and 3 high.
        const PictureSides sides = orientedSides(3, 2, turn.orientation);
        ASSERT_EQ(sides, (PictureSides{static_cast<int>(turn.shown[0].size()), static_cast<int>(turn.shown.size())}))
            << turn.orientation;

        Bitmap together(sides.width, sides.height, kUnwritten);
        placeStoredRows(together, turn.orientation, 0, kStoredRows);
        EXPECT_EQ(rowsOf(together), turn.shown) << "both rows at once, orientation " << turn.orientation;

        // Rows arrive in bands; a later band goes to its own place, whatever came before.
        Bitmap rowByRow(sides.width, sides.height, kUnwritten);
        // The second stored row is placed first, at index 1, so its place is shown to come from
        // that index and not from earlier calls.
        placeStoredRows(rowByRow, turn.orientation, 1, std::span(kStoredRows).subspan(3));
        placeStoredRows(rowByRow, turn.orientation, 0, std::span(kStoredRows).first(3));
        EXPECT_EQ(rowsOf(rowByRow), turn.shown) << "one row at a time, orientation " << turn.orientation;
    }
}
