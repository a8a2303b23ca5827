/*
 * Tests the icon canvas: a view of 10-pixel cells with grid lines every 10 pixels, and a model
 * holding one pixel per cell. A position maps to a cell by division that truncates toward zero.
 * Painting fills a cell's 9 × 9 interior in the view and its model pixel. Clearing whitens both
 * and redraws the grid, and showing the model refills every interior. The palette's layout order
 * is checked too, and so is whether the saved file's colour table holds the same colours.
 */
#include "icon/IconCanvas.h"

#include "PictureFixtures.h"
#include "icon/IconPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace {
struct Canvas {
    // Both bitmaps start black, so the tests can see which pixels the functions write.
    Bitmap view{kIconViewSide, kIconViewSide, kBlack};
    Bitmap model{kIconSide, kIconSide, kBlack};
};
}  // namespace

TEST(IconCanvas, CellUnderAPositionTruncatesTowardZero)
{
    // Division truncates toward zero, so every position from −9 to 9 gives cell 0 and −10 gives
    // −1. 320 gives 32, one past the last cell 31.
    const std::pair<int, int> cases[] = {{-15, -1}, {-10, -1}, {-9, 0}, {-5, 0}, {0, 0},
                                         {9, 0},    {10, 1},   {319, 31}, {320, 32}};
    for (auto [position, cell] : cases) EXPECT_EQ(iconCellAt(position), cell) << position;
}

TEST(IconCanvas, GridLineTestUsesTheSignedRemainder)
{
    struct Case {
        int x, y;
        bool onLine;
    };
    // The remainder keeps the position's sign, so −10 % 10 is 0 and lies on a line, while −5
    // leaves −5 and does not. A point is on a line when either coordinate is.
    const Case cases[] = {{10, 5, true}, {5, 30, true},  {0, 0, true},   {-10, 5, true},
                          {5, -20, true}, {-5, 5, false}, {15, 25, false}, {319, 321, false}};
    for (const Case& c : cases) EXPECT_EQ(isOnIconGridLine(c.x, c.y), c.onLine) << c.x << "," << c.y;
}

TEST(IconCanvas, PaintingFillsTheCellInteriorAndTheModelPixel)
{
    Canvas canvas;
    clearIconCanvas(canvas.view, canvas.model);
    const Canvas before = canvas;
    paintIconCellAt(canvas.view, canvas.model, 15, 25, 0x123456);

    // Position (15, 25) falls in cell (1, 2), whose interior is columns 11–19 and rows 21–29; the
    // lines at 10, 20 and 30 stay as they are.
    std::set<std::pair<int, int>> interior;
    for (int y = 21; y <= 29; ++y)
        for (int x = 11; x <= 19; ++x) interior.insert({x, y});
    EXPECT_EQ(changedPixels(before.view, canvas.view), interior);
    EXPECT_EQ(canvas.view.pixel(11, 21), 0x123456u);
    EXPECT_EQ(canvas.view.pixel(19, 29), 0x123456u);
    EXPECT_EQ(changedPixels(before.model, canvas.model), (std::set<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(canvas.model.pixel(1, 2), 0x123456u);

    // A press on a grid line paints the cell to its right or below; 1 to 9 pixels outside
    // the left or top edge still lie in cell 0.
    const std::pair<std::pair<int, int>, std::pair<int, int>> positions[] = {
        {{10, 30}, {1, 3}}, {{-9, 5}, {0, 0}}, {{5, -1}, {0, 0}}, {{319, 319}, {31, 31}}};
    for (auto [position, cell] : positions) {
        paintIconCellAt(canvas.view, canvas.model, position.first, position.second, 0xABCDEF);
        EXPECT_EQ(canvas.model.pixel(cell.first, cell.second), 0xABCDEFu);
        EXPECT_EQ(canvas.view.pixel(10 * cell.first + 5, 10 * cell.second + 5), 0xABCDEFu);
    }
}

TEST(IconCanvas, CellsOutsideTheIconChangeNothing)
{
    Canvas canvas;
    clearIconCanvas(canvas.view, canvas.model);
    const Canvas before = canvas;
    // Each position maps to a cell below 0 or above 31 on at least one axis, so nothing is
    // painted.
    const std::pair<int, int> positions[] = {{320, 5}, {5, 320}, {-10, 5}, {5, -15}, {330, 330}, {-100000, 100000}};
    for (auto [x, y] : positions) paintIconCellAt(canvas.view, canvas.model, x, y, kBlack);
    EXPECT_TRUE(samePixels(before.view, canvas.view));
    EXPECT_TRUE(samePixels(before.model, canvas.model));
}

TEST(IconCanvas, ClearingDrawsTheGridAndWhitensEverythingButTheCorner)
{
    Canvas canvas;
    paintIconCellAt(canvas.view, canvas.model, 55, 55, 0x0000FF);
    clearIconCanvas(canvas.view, canvas.model);
    for (int y = 0; y < kIconViewSide; ++y)
        for (int x = 0; x < kIconViewSide; ++x) {
            // The corner where the last column line and the last row line meet keeps the fixture's
            // black, so clearing does not draw it.
            const ColorValue expected = (x == 320 && y == 320)        ? kBlack
                                        : (x % 10 == 0 || y % 10 == 0) ? kIconGridColor
                                                                       : kWhite;
            ASSERT_EQ(canvas.view.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(samePixels(canvas.model, Bitmap(kIconSide, kIconSide, kWhite)));
}

TEST(IconCanvas, ShowingTheModelFillsEveryInteriorAndKeepsTheGrid)
{
    Canvas canvas;
    clearIconCanvas(canvas.view, canvas.model);
    for (int r = 0; r < kIconSide; ++r)
        for (int c = 0; c < kIconSide; ++c) canvas.model.setPixel(c, r, rgbColor(8 * c, 8 * r, 77));
    showIconModel(canvas.view, canvas.model);
    for (int y = 0; y < kIconViewSide; ++y)
        for (int x = 0; x < kIconViewSide; ++x) {
            if (x == 320 && y == 320) continue;
            const ColorValue expected =
                (x % 10 == 0 || y % 10 == 0) ? kIconGridColor : canvas.model.pixel(x / 10, y / 10);
            ASSERT_EQ(canvas.view.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(IconCanvas, PaletteHoldsTheSixteenSquaresInLayoutOrder)
{
    // Palette values keep red in the low byte, so "ImageRed" is 0x0000FF and "ImageBlu" is
    // 0xFF0000.
    const std::pair<std::string_view, ColorValue> expected[] = {
        {"ImageWhi", 0xFFFFFF}, {"ImageYel", 0x00FFFF}, {"ImageAqu", 0xFFFF00}, {"ImageFuc", 0xFF00FF},
        {"ImageSil", 0xC0C0C0}, {"ImageLim", 0x00FF00}, {"ImageBlu", 0xFF0000}, {"ImageRed", 0x0000FF},
        {"ImageGra", 0x808080}, {"ImageGre", 0x008000}, {"ImageTea", 0x808000}, {"ImagePur", 0x800080},
        {"ImageBla", 0x000000}, {"ImageOli", 0x008080}, {"ImageNav", 0x800000}, {"ImageMar", 0x000080}};
    ASSERT_EQ(kIconPalette.size(), std::size(expected));
    for (std::size_t i = 0; i < kIconPalette.size(); ++i) {
        EXPECT_EQ(kIconPalette[i].controlName, expected[i].first) << i;
        EXPECT_EQ(kIconPalette[i].color, expected[i].second) << i;
    }
    // The saved file's table holds the same colours, so a palette colour survives saving.
    std::set<ColorValue> paletteColors;
    for (const PaletteSquare& square : kIconPalette) paletteColors.insert(square.color);
    // The colours are compared as sets, so the file table's order may differ from the layout, but
    // its first entry must be black.
    EXPECT_EQ(paletteColors, std::set<ColorValue>(kIconFileColors.begin(), kIconFileColors.end()));
    EXPECT_EQ(kIconFileColors[0], kBlack);
}
