#include "picture/Mosaic.h"

#include "picture/VisibleSquare.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// Sums down each column of one band of cells. Red and blue share a sum, red in the low 16 bits:
// a band is at most 202 rows high, so a sum reaches at most 202 × 255 < 65536 and red never
// carries into blue. Masking also drops the high byte of pixels read beyond the picture.
struct ColumnSums {
    std::array<std::uint32_t, kVisibleSide> redBlue;
    std::array<std::uint32_t, kVisibleSide> green;
};

// Blocks of eight over pointers marked as not overlapping let the compiler vectorise the loop.
void addRow(const ColorValue* __restrict row, std::uint32_t* __restrict redBlue, std::uint32_t* __restrict green,
            int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8)
        for (int i = 0; i < 8; ++i) {
            redBlue[x + i] += row[x + i] & 0xFF00FF;
            green[x + i] += row[x + i] & 0xFF00;
        }
    for (; x < width; ++x) {
        redBlue[x] += row[x] & 0xFF00FF;
        green[x] += row[x] & 0xFF00;
    }
}

// The average colour of the cell over columns first … first + side − 1: each component's sum
// divided by the side twice, truncating, which is the sum divided by side² rounded down.
ColorValue cellAverage(const ColumnSums& sums, int first, int side)
{
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    for (int x = first; x < first + side; ++x) {
        red += sums.redBlue[x] & 0xFFFF;
        blue += sums.redBlue[x] >> 16;
        green += sums.green[x] >> 8;
    }
    const auto area = static_cast<std::uint32_t>(side * side);
    return rgbColor(static_cast<int>(red / area), static_cast<int>(green / area), static_cast<int>(blue / area));
}
}  // namespace

int mosaicCellSide(int cellsAsked) { return kVisibleSide / std::clamp(cellsAsked, 2, 100); }

void drawMosaic(const Bitmap& picture, int originX, int originY, int cellsAsked, Bitmap& target)
{
    const int side = mosaicCellSide(cellsAsked);
    const int covered = kVisibleSide / side * side;
    const Rect written = Rect{0, 0, covered, covered}.intersected(target.bounds());
    if (written.isEmpty()) return;

    VisibleRow spare;
    ColumnSums sums;
    std::array<ColorValue, kVisibleSide> bandLine;
    // Cells never overlap, so the cells are summed and written one band (a row of cells) at a time.
    for (int bandTop = 0; bandTop < written.bottom; bandTop += side) {
        sums.redBlue.fill(0);
        sums.green.fill(0);
        for (int y = bandTop; y < bandTop + side; ++y)
            addRow(visibleRow(picture, originX, originY, y, spare), sums.redBlue.data(), sums.green.data(), covered);
        for (int first = 0; first < covered; first += side)
            std::fill_n(bandLine.begin() + first, side, cellAverage(sums, first, side));
        const int bandBottom = std::min(bandTop + side, written.bottom);
        for (int y = bandTop; y < bandBottom; ++y) std::copy_n(bandLine.begin(), written.right, target.scanLine(y));
    }
    target.markDamaged(written);
}
