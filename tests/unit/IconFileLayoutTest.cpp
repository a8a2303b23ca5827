#include "icon/IconCanvas.h"
#include "icon/IconFileLayout.h"
#include "icon/IconFileWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr ColorValue kRed = 0x0000FF;   // colour table entry 9
constexpr ColorValue kBlue = 0xFF0000;  // colour table entry 12

// A white drawing whose lower-left cell is red, so red is the transparent colour and every
// white cell is opaque: colour bits 1111, mask bit 0.
Bitmap whiteWithRedCorner()
{
    Bitmap model(kIconSide, kIconSide, kWhite);
    model.setPixel(0, kIconSide - 1, kRed);
    return model;
}

// The bytes that differ between two files of the same size, with their new values.
std::map<int, std::uint8_t> changedBytes(const Bytes& before, const Bytes& after)
{
    std::map<int, std::uint8_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before.at(i) != after[i]) changed[static_cast<int>(i)] = after[i];
    return changed;
}

std::uint8_t colorBitsByte(ColorBitsPlace place, int index)
{
    return place.upperHalf ? static_cast<std::uint8_t>(index << 4 | 0x0F) : static_cast<std::uint8_t>(0xF0 | index);
}

struct Cell {
    int column;
    int row;
    ColorBitsPlace colorBits;
    MaskBitPlace mask;
};

// Worked by hand: rows lie bottom row first, 16 colour bytes and 4 mask bytes a row.
const Cell kCells[] = {
    {0, 0, {126 + 16 * 31, true}, {638 + 4 * 31, 0}},
    {1, 0, {126 + 16 * 31, false}, {638 + 4 * 31, 1}},
    {31, 31, {126 + 15, false}, {638 + 3, 7}},
    {5, 3, {126 + 16 * 28 + 2, false}, {638 + 4 * 28, 5}},
    {8, 30, {126 + 16 + 4, true}, {638 + 4 + 1, 0}},
};
}  // namespace

TEST(IconFileLayout, CellPlacesWorkedByHand)
{
    const auto expect = [](const Cell& cell) {
        const ColorBitsPlace bits = iconColorBitsPlace(cell.column, cell.row);
        const MaskBitPlace mask = iconMaskBitPlace(cell.column, cell.row);
        EXPECT_EQ(bits.offset, cell.colorBits.offset);
        EXPECT_EQ(bits.upperHalf, cell.colorBits.upperHalf);
        EXPECT_EQ(mask.offset, cell.mask.offset);
        EXPECT_EQ(mask.bitFromLeft, cell.mask.bitFromLeft);
    };
    for (const Cell& cell : kCells) {
        SCOPED_TRACE(testing::Message() << cell.column << "," << cell.row);
        expect(cell);
    }
    expect({0, 31, {126, true}, {638, 0}});
}

TEST(IconFileLayout, PlacesAreTheBytesTheWriterChanges)
{
    const Bitmap base = whiteWithRedCorner();
    const Bytes before = encodeIconFile(base);
    for (const Cell& cell : kCells) {
        SCOPED_TRACE(testing::Message() << cell.column << "," << cell.row);
        const ColorBitsPlace bits = iconColorBitsPlace(cell.column, cell.row);
        const MaskBitPlace mask = iconMaskBitPlace(cell.column, cell.row);

        // An opaque blue cell changes its four colour bits alone.
        Bitmap blue = base;
        blue.setPixel(cell.column, cell.row, kBlue);
        EXPECT_EQ(changedBytes(before, encodeIconFile(blue)),
                  (std::map<int, std::uint8_t>{{bits.offset, colorBitsByte(bits, 12)}}));

        // A cell of the transparent colour sets its mask bit and points its colour bits at black.
        Bitmap transparent = base;
        transparent.setPixel(cell.column, cell.row, kRed);
        EXPECT_EQ(changedBytes(before, encodeIconFile(transparent)),
                  (std::map<int, std::uint8_t>{{bits.offset, colorBitsByte(bits, 0)},
                                               {mask.offset, static_cast<std::uint8_t>(0x80 >> mask.bitFromLeft)}}));
    }

    // The lower-left cell is always transparent: it is the one mask bit set and the one cell
    // pointing at black.
    const ColorBitsPlace cornerBits = iconColorBitsPlace(0, 31);
    const MaskBitPlace cornerMask = iconMaskBitPlace(0, 31);
    for (int i = 126; i < 638; ++i)
        EXPECT_EQ(before[i], i == cornerBits.offset ? colorBitsByte(cornerBits, 0) : 0xFF) << i;
    for (int i = 638; i < 766; ++i) EXPECT_EQ(before[i], i == cornerMask.offset ? 0x80 >> cornerMask.bitFromLeft : 0) << i;
}

TEST(IconFileLayout, ColorTableIndexOnlyForTheSixteen)
{
    EXPECT_EQ(iconFileColorIndex(0x000000), 0);
    EXPECT_EQ(iconFileColorIndex(0x000080), 1);
    EXPECT_EQ(iconFileColorIndex(kRed), 9);
    EXPECT_EQ(iconFileColorIndex(kBlue), 12);
    EXPECT_EQ(iconFileColorIndex(0xFFFFFF), 15);
    EXPECT_EQ(iconFileColorIndex(0xFF0000FF), 9);  // only the 24 colour bits count
    EXPECT_EQ(iconFileColorIndex(0x0000FE), std::nullopt);
    EXPECT_EQ(iconFileColorIndex(0x7F7F7F), std::nullopt);
}

TEST(IconFileLayout, SectionsAddUpToTheFile)
{
    const std::vector<std::string> lines = iconFileLayoutLines();
    EXPECT_EQ(lines.front(), "                  位置  バイト数");
    EXPECT_EQ(lines.at(5), "色のビット         126       512  （32 × 32 × 4 ビット）");
    EXPECT_EQ(lines.back(), "合計                         766");
}
