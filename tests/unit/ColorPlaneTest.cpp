/*
 * Tests drawColorPlane, which fills an x-axis strip, a y-axis strip, a manual strip and a 257 ×
 * 257 plane for one primary whose amount is fixed by a track-bar position. The other two primaries
 * run along the axes. The Plane fixture holds the four bitmaps and passes them in one brace list
 * in x, y, manual, plane order. The tests cover the mapping from position to amount, the corner
 * values, which primary each axis carries, the white last column and row, and that a redraw
 * changes only the manual amount.
 */
#include "plane/ColorPlane.h"

#include <gtest/gtest.h>

namespace {
struct Plane {
    Bitmap xStrip{257, 25};
    Bitmap yStrip{25, 257};
    Bitmap manualStrip{257, 25};
    Bitmap plane{257, 257};

    // Converts the track position to an amount before drawing, so the tests give positions the way
    // the track bar does.
    void draw(Primary manualColor, int trackPosition)
    {
        drawColorPlane({xStrip, yStrip, manualStrip, plane}, manualColor, manualAmount(trackPosition));
    }
};
}  // namespace

TEST(ColorPlane, TrackPositionGivesTheManualAmount)
{
    // Each position step lowers the amount by 8 from 255, with 0 as the floor: position 8 gives
    // 255 − 64 = 191, 31 gives 7, and 32 would give −1 but reads 0.
    const std::pair<int, int> cases[] = {{0, 255}, {1, 247}, {8, 191}, {31, 7}, {32, 0}};
    for (auto [position, amount] : cases) EXPECT_EQ(manualAmount(position), amount) << position;
}

TEST(ColorPlane, WorkedValues)
{
    Plane red;
    red.draw(Primary::Red, 8);
    // With red fixed at 191, green falls from 255 at column 0 to 0 at column 255, and blue falls
    // the same way down the rows.
    EXPECT_EQ(red.plane.pixel(0, 0), rgbColor(191, 255, 255));
    EXPECT_EQ(red.plane.pixel(255, 0), rgbColor(191, 0, 255));
    EXPECT_EQ(red.plane.pixel(255, 255), rgbColor(191, 0, 0));
    EXPECT_EQ(red.plane.pixel(0, 255), rgbColor(191, 255, 0));

    Plane green;
    green.draw(Primary::Green, 32);
    // Position 32 gives green 0, so this corner holds only the two axis amounts at full strength.
    EXPECT_EQ(green.plane.pixel(0, 0), rgbColor(255, 0, 255));
}

TEST(ColorPlane, AxesFollowRedGreenBlueRed)
{
    struct Case {
        Primary manualColor;
        ColorValue xAt0, yAt0, manualAt0;  // each strip at its first column or row
    };
    // The axes follow the cycle red, green, blue, red: the x-axis carries the primary after the
    // manual one, and the y-axis carries the one after that.
    const Case cases[] = {
        {Primary::Red, rgbColor(0, 255, 0), rgbColor(0, 0, 255), rgbColor(255, 0, 0)},
        {Primary::Green, rgbColor(0, 0, 255), rgbColor(255, 0, 0), rgbColor(0, 255, 0)},
        {Primary::Blue, rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        Plane p;
        p.draw(c.manualColor, 32);
        EXPECT_EQ(p.xStrip.pixel(0, 0), c.xAt0) << static_cast<int>(c.manualColor);
        EXPECT_EQ(p.xStrip.pixel(0, 24), c.xAt0);
        EXPECT_EQ(p.yStrip.pixel(24, 0), c.yAt0);
        EXPECT_EQ(p.manualStrip.pixel(0, 12), c.manualAt0);
        // Column 255 holds the last axis amount, 0, so the x strip is black there.
        EXPECT_EQ(p.xStrip.pixel(255, 0), 0u);
        // Column 100 gives the x amount 255 − 100 = 155 and row 0 gives the y amount 255;
        // planeColor takes the manual, x and y amounts in that order.
        EXPECT_EQ(p.plane.pixel(100, 0), planeColor(c.manualColor, 0, 155, 255));
        // The plane is the x-axis strip's colour plus the y-axis strip's colour.
        EXPECT_EQ(p.plane.pixel(37, 201), p.xStrip.pixel(37, 3) | p.yStrip.pixel(3, 201));
        // The manual strip shows its own primary falling along x, with the other two at 0,
        // whatever the track position.
        EXPECT_EQ(p.manualStrip.pixel(100, 0), planeColor(c.manualColor, 155, 0, 0));
    }
}

TEST(ColorPlane, ColumnAndRow256StayWhite)
{
    Plane p;
    p.draw(Primary::Blue, 0);
    // Index 256 lies one past the 256 amounts 0 to 255, so the last column and row are expected to
    // keep white.
    for (int i = 0; i < 257; ++i) {
        EXPECT_EQ(p.plane.pixel(256, i), kWhite);
        EXPECT_EQ(p.plane.pixel(i, 256), kWhite);
    }
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(p.xStrip.pixel(256, row), kWhite);
        EXPECT_EQ(p.manualStrip.pixel(256, row), kWhite);
        EXPECT_EQ(p.yStrip.pixel(row, 256), kWhite);
    }
}

TEST(ColorPlane, MovingTheTrackBarChangesOnlyTheManualAmount)
{
    Plane before;
    before.draw(Primary::Green, 8);
    // The copy keeps the first drawing, so redrawing it at a new position shows which pixels the
    // track bar changes.
    Plane after = before;
    after.draw(Primary::Green, 20);
    for (int x = 0; x < 257; x += 16) EXPECT_EQ(after.xStrip.pixel(x, 10), before.xStrip.pixel(x, 10));
    for (int y = 0; y < 257; y += 16) EXPECT_EQ(after.yStrip.pixel(10, y), before.yStrip.pixel(10, y));
    // Green is fixed at 255 − 20 × 8 = 95. Blue at column 40 is 255 − 40 = 215, and red at row 50
    // is 255 − 50 = 205.
    EXPECT_EQ(greenOf(after.plane.pixel(40, 50)), manualAmount(20));
    EXPECT_EQ(blueOf(after.plane.pixel(40, 50)), 215);
    EXPECT_EQ(redOf(after.plane.pixel(40, 50)), 205);
}
