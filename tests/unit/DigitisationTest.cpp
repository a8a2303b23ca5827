#include "characters/Digitisation.h"

#include "platform/TextRasteriser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The outline and result areas as the characters window has them.
struct Areas {
    Bitmap outline{297, 297};
    Bitmap result{289, 297};
};

// Inks the first `count` pixels of the cell at (left, top), row by row.
void ink(Bitmap& outline, int left, int top, int side, int count, ColorValue color = kBlack)
{
    for (int i = 0; i < count; ++i) outline.setPixel(left + i % side, top + i / side, color);
}

// The result cell by cell, one text row per row of cells: '#' black, '.' white.
std::vector<std::string> cellRows(const Bitmap& result, int gridCount)
{
    const int side = digitisationCellSize(gridCount);
    const int cells = digitisationCellsPerSide(gridCount);
    std::vector<std::string> rows;
    for (int y = 0; y < cells; ++y) {
        std::string row;
        for (int x = 0; x < cells; ++x) row += result.pixel(x * side, y * side) == kBlack ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

TEST(Digitisation, CellSizeAndCellsPerSide)
{
    struct Case {
        int gridCount, side, cells;
    };
    const Case cases[] = {{2, 145, 2},  {3, 96, 3},  {10, 29, 10}, {20, 14, 20}, {21, 13, 22},
                          {30, 9, 32},  {50, 5, 58}, {99, 2, 145}, {0, 145, 2},  {1000, 2, 145}};
    for (const Case& c : cases) {
        EXPECT_EQ(digitisationCellSize(c.gridCount), c.side) << c.gridCount;
        EXPECT_EQ(digitisationCellsPerSide(c.gridCount), c.cells) << c.gridCount;
    }
}

TEST(Digitisation, CellTurnsBlackFromHalfItsPixelsInked)
{
    // N = 2: 145 × 145 cells need 21025 / 2 = 10512 inked pixels.
    Areas areas;
    ink(areas.outline, 0, 0, 145, 10512);
    ink(areas.outline, 0, 145, 145, 10511);
    ink(areas.outline, 145, 0, 145, 10511);
    areas.outline.setPixel(145 + 144, 144, 0xFEFFFF);  // very light grey still counts as ink
    digitise(areas.outline, areas.result, 2);
    EXPECT_EQ(cellRows(areas.result, 2), (std::vector<std::string>{"##", ".."}));
    EXPECT_EQ(areas.result.pixel(144, 144), kBlack);
    EXPECT_EQ(areas.result.pixel(145, 145), kWhite);
    EXPECT_EQ(areas.result.pixel(0, 145), kWhite);

    // N = 99: 2 × 2 cells need 2 of their 4 pixels.
    Areas small;
    ink(small.outline, 10, 10, 2, 2);
    ink(small.outline, 12, 10, 2, 1);
    digitise(small.outline, small.result, 99);
    EXPECT_EQ(small.result.pixel(11, 11), kBlack);
    EXPECT_EQ(small.result.pixel(12, 10), kWhite);
}

TEST(Digitisation, GridIsDrawnOverTheOutlineAfterCounting)
{
    for (int gridCount : {2, 3, 10, 21, 99}) {
        Areas areas;
        digitise(areas.outline, areas.result, gridCount);
        // The lines do not count: a blank outline gives a blank result even with 2-pixel cells.
        EXPECT_EQ(cellRows(areas.result, gridCount), std::vector<std::string>(digitisationCellsPerSide(gridCount),
                                                                             std::string(digitisationCellsPerSide(gridCount), '.')));
        const int side = digitisationCellSize(gridCount);
        const int end = digitisationCellsPerSide(gridCount) * side;  // where the closing lines lie
        for (int y = 0; y < 297; ++y)
            for (int x = 0; x < 297; ++x) {
                const bool onColumnLine = x % side == 0 && x <= end && y < end;
                const bool onRowLine = y % side == 0 && y <= end && x < end;
                ASSERT_EQ(areas.outline.pixel(x, y), onColumnLine || onRowLine ? kGridColor : kWhite)
                    << "N " << gridCount << " at " << x << "," << y;
            }
        EXPECT_EQ(areas.outline.pen().color, kGridColor);
    }
}

TEST(Digitisation, TypedCharacterGivesItsShape)
{
    Areas areas;
    textOut(areas.outline, 10, 10, "あ", pointsToPixels(200), true);
    const Bitmap outline = areas.outline;

    digitise(areas.outline, areas.result, 2);
    EXPECT_EQ(cellRows(areas.result, 2), (std::vector<std::string>{"..", ".."}));

    Areas ten{outline, Bitmap(289, 297)};
    digitise(ten.outline, ten.result, 10);
    const std::vector<std::string> expected{
        "..........",
        "...#......",
        "..####....",
        "...#......",
        "...####...",
        "..###..#..",
        ".#.#...#..",
        ".###...#..",
        ".....#....",
        "..........",
    };
    EXPECT_EQ(cellRows(ten.result, 10), expected);
}
