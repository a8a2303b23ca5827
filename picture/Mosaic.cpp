#include "picture/Mosaic.h"

#include "picture/ExactDivision.h"
#include "picture/VisibleSquare.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// The sums down each column of one band of cells, two components to a word: evenBytes adds up
// p & 0x00FF00FF, red in the low half and blue in the high half, and whole adds up p itself
// modulo 2^32, so that green is ((whole − evenBytes) >> 8) & 0xFFFF; the high bytes of pixels
// beyond the picture only reach bits that this drops. A pixel costs one AND and two additions.
// Each packed component stays exact up to 257 pixels (257 × 255 < 65536): a band is at most
// 202 rows high, and cells add up runs of at most 257 div side columns before unpacking.
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
constexpr int kPackedPixels = 257;

struct ColumnSums {
    std::array<std::uint32_t, kVisibleSide> evenBytes;
    std::array<std::uint32_t, kVisibleSide> whole;
};

constexpr int kRowsAtOnce = 4;
using RowGroup = std::array<const ColorValue*, kRowsAtOnce>;

// Adds four rows to the column sums over columns 0 … width − 1, as a plain loop the compiler
// turns into vector additions; four at once halve the sums' traffic.
void addRows(const RowGroup& rows, ColumnSums& sums, int width)
{
    const ColorValue* __restrict a = rows[0];
    const ColorValue* __restrict b = rows[1];
    const ColorValue* __restrict c = rows[2];
    const ColorValue* __restrict d = rows[3];
    std::uint32_t* __restrict evenBytes = sums.evenBytes.data();
    std::uint32_t* __restrict whole = sums.whole.data();
    for (int x = 0; x < width; ++x) {
        evenBytes[x] += ((a[x] & kEvenBytes) + (b[x] & kEvenBytes)) + ((c[x] & kEvenBytes) + (d[x] & kEvenBytes));
        whole[x] += (a[x] + b[x]) + (c[x] + d[x]);
    }
}

// The average colour of the cell over columns first … first + side − 1: each component's sum
// divided by the side twice, truncating, which is the sum divided by side² rounded down.
ColorValue cellAverage(const ColumnSums& sums, int first, int side, const ExactDivision& byArea)
{
    const int run = kPackedPixels / side;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    for (int start = first; start < first + side; start += run) {
        std::uint32_t evenBytes = 0;
        std::uint32_t whole = 0;
        for (int x = start; x < std::min(start + run, first + side); ++x) {
            evenBytes += sums.evenBytes[x];
            whole += sums.whole[x];
        }
        red += evenBytes & 0xFFFF;
        blue += evenBytes >> 16;
        green += ((whole - evenBytes) >> 8) & 0xFFFF;
    }
    return byArea(red) | byArea(green) << 8 | byArea(blue) << 16;
}
}  // namespace

int mosaicCellsUsed(int cellsAsked) { return std::clamp(cellsAsked, kFewestMosaicCells, kMostMosaicCells); }

int mosaicCellSide(int cellsAsked) { return kVisibleSide / mosaicCellsUsed(cellsAsked); }

int mosaicCellsPerSide(int cellsAsked) { return kVisibleSide / mosaicCellSide(cellsAsked); }

void drawMosaic(const Bitmap& picture, int originX, int originY, int cellsAsked, Bitmap& target)
{
    const int side = mosaicCellSide(cellsAsked);
    const int covered = mosaicCellsPerSide(cellsAsked) * side;
    const Rect written = Rect{0, 0, covered, covered}.intersected(target.bounds());
    if (written.isEmpty()) return;

    const ExactDivision byArea(static_cast<std::uint32_t>(side * side));
    static const VisibleRow kNoRow{};  // adds nothing, filling the last group of a band
    std::array<VisibleRow, kRowsAtOnce> spares;
    ColumnSums sums;
    std::array<ColorValue, kVisibleSide> bandLine;
    // Cells never overlap, so the cells are summed and written one band (a row of cells) at a time.
    for (int bandTop = 0; bandTop < written.bottom; bandTop += side) {
        const int bandEnd = bandTop + side;
        sums.evenBytes.fill(0);
        sums.whole.fill(0);
        for (int y = bandTop; y < bandEnd; y += kRowsAtOnce) {
            RowGroup rows;
            for (int i = 0; i < kRowsAtOnce; ++i)
                rows[i] = y + i < bandEnd ? visibleRow(picture, originX, originY, y + i, spares[i]) : kNoRow.data();
            addRows(rows, sums, covered);
        }
        for (int first = 0; first < covered; first += side)
            std::fill_n(bandLine.begin() + first, side, cellAverage(sums, first, side, byArea));
        for (int y = bandTop; y < std::min(bandEnd, written.bottom); ++y)
            std::copy_n(bandLine.begin(), written.right, target.scanLine(y));
    }
    target.markDamaged(written);
}
