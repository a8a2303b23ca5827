/*
 * Checks that textOut draws a string onto a Bitmap by filling a cell with the brush colour and
 * inking the glyphs in black, and that pointsToPixels and textMetrics give the sizes that cell
 * uses. Each drawing starts on a square bitmap filled with a marker colour, so any pixel still
 * holding the marker was left alone by textOut. The cases cover the cell's position and height,
 * two-tone small text and smoothed large text, and clipping at and far beyond the edges. They also
 * cover glyphs from fallback faces, replacement of invalid UTF-8, and empty, control and very long
 * input.
 */
#include "platform/TextRasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {
constexpr ColorValue kMarker = 0x00FF00;  // what lies around the text before it is drawn
// Differs from the marker in every byte, so brush-filled pixels and untouched pixels can be
// counted apart.
constexpr ColorValue kBrush = 0x80C0FF;

struct Drawn {
    Bitmap bitmap;
    Rect cell;
};

// Returns the bitmap together with the cell textOut reports, so tests can compare that cell with
// pixel counts.
Drawn drawn(std::string_view text, int pixelEmHeight, bool antialias, int x = 10, int y = 10, int side = 300)
{
    Drawn result{Bitmap(side, side, kMarker), {}};
    result.bitmap.setBrushColor(kBrush);
    result.cell = textOut(result.bitmap, x, y, text, pixelEmHeight, antialias);
    return result;
}

// Compares dimensions first, then width × height colour values read from data().
bool samePixels(const Bitmap& a, const Bitmap& b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

// The area is half-open: left and top are included, right and bottom are not.
int countPixels(const Bitmap& bitmap, const Rect& area, ColorValue color)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += bitmap.pixel(x, y) == color;
    return count;
}

// Any blend from the brush toward black keeps each channel at or below the brush's. The marker's
// middle byte, 0xFF, exceeds the brush's 0xC0, so an untouched pixel fails.
bool isShadeOfBrush(ColorValue pixel)
{
    return redOf(pixel) <= redOf(kBrush) && greenOf(pixel) <= greenOf(kBrush) && blueOf(pixel) <= blueOf(kBrush);
}
}  // namespace

TEST(TextRasteriser, PointsBecomePixelsAt96Dpi)
{
    // Scales by 96 ÷ 72 and rounds to nearest: 200 × 4 ÷ 3 = 266.67 → 267, 1 → 1.33 → 1. Negatives
    // mirror positives.
    const std::pair<int, int> cases[] = {{200, 267}, {12, 16}, {9, 12}, {1, 1}, {0, 0}, {-12, -16}};
    for (auto [points, pixels] : cases) EXPECT_EQ(pointsToPixels(points), pixels) << points;
}

TEST(TextRasteriser, CellMetricsAreTheDesignFacesWindowsAscentAndDescent)
{
    // IPA P Gothic: usWinAscent 1802 and usWinDescent 401 of 2048 units per em.
    // 267 px: 234.93 → 235 and 52.28 → 52; 16 px: 14.08 → 14 and 3.13 → 3.
    EXPECT_EQ(textMetrics(267).ascent, 235);
    EXPECT_EQ(textMetrics(267).descent, 52);
    EXPECT_EQ(textMetrics(16).ascent, 14);
    EXPECT_EQ(textMetrics(16).descent, 3);
    // A zero em height gives a zero-height cell.
    EXPECT_EQ(textMetrics(0).ascent + textMetrics(0).descent, 0);
}

TEST(TextRasteriser, CellIsFilledWithTheBrushFromItsTopLeftCorner)
{
    // One small two-tone case and one large smoothed case.
    for (auto [em, antialias] : {std::pair{16, false}, {267, true}}) {
        const Drawn text = drawn("あ", em, antialias, 7, 5);
        const TextMetrics metrics = textMetrics(em);
        EXPECT_EQ(text.cell.left, 7) << em;
        EXPECT_EQ(text.cell.top, 5);
        EXPECT_EQ(text.cell.bottom, 5 + metrics.ascent + metrics.descent);
        EXPECT_GT(text.cell.width(), em / 2);
        EXPECT_LE(text.cell.width(), em);
        EXPECT_EQ(text.bitmap.pixel(7, 5), kBrush);
        EXPECT_EQ(text.bitmap.pixel(text.cell.right - 1, text.cell.bottom - 1), kBrush);
        EXPECT_GT(countPixels(text.bitmap, text.cell, kBlack), 0);
        // Every pixel outside the cell must still hold the marker.
        const int outside = text.bitmap.width() * text.bitmap.height() - text.cell.width() * text.cell.height();
        EXPECT_EQ(countPixels(text.bitmap, text.bitmap.bounds(), kMarker), outside);
        for (int y = text.cell.top; y < text.cell.bottom; ++y)
            for (int x = text.cell.left; x < text.cell.right; ++x)
                ASSERT_TRUE(isShadeOfBrush(text.bitmap.pixel(x, y))) << x << "," << y;
    }
}

// "A" has no descender, so its lowest ink row is the last row above the baseline: 20 + 14 − 1 = 33
// at 16 px.
TEST(TextRasteriser, BaselineLiesOneAscentBelowTheTop)
{
    const Drawn text = drawn("A", 16, false, 3, 20);
    int lowestInk = -1;
    for (int y = 0; y < text.bitmap.height(); ++y)
        if (countPixels(text.bitmap, {0, y, text.bitmap.width(), y + 1}, kBlack) > 0) lowestInk = y;
    EXPECT_EQ(lowestInk, 20 + textMetrics(16).ascent - 1);
}

TEST(TextRasteriser, SmallTextIsPureBlackOnTheBrush)
{
    // The emoji checks that glyphs from fallback faces are also drawn in pure black when
    // antialiasing is off.
    for (const char* sample : {"あ", "漢字", "Ag", "😀", "ああ"}) {
        const Drawn text = drawn(sample, 16, false);
        const int black = countPixels(text.bitmap, text.cell, kBlack);
        EXPECT_GT(black, 0) << sample;
        // Inside the cell every pixel is either black or the brush, with no intermediate shades.
        EXPECT_EQ(black + countPixels(text.bitmap, text.cell, kBrush), text.cell.width() * text.cell.height()) << sample;
    }
}

TEST(TextRasteriser, LargeTextIsSmoothedBetweenTheBrushAndBlack)
{
    const Drawn text = drawn("あ", 267, true);
    const int area = text.cell.width() * text.cell.height();
    const int shades = area - countPixels(text.bitmap, text.cell, kBlack) - countPixels(text.bitmap, text.cell, kBrush);
    // More than 100 pixels between brush and black show that smoothing took place.
    EXPECT_GT(shades, 100);
}

TEST(TextRasteriser, TextIsClippedAtTheBitmapsEdges)
{
    // A cell starting at (−30, −40) extends past every edge of the 20-pixel bitmap, so the
    // reported cell is clipped to the whole bitmap.
    const Drawn covering = drawn("あ", 267, true, -30, -40, 20);
    EXPECT_EQ(covering.cell, (Rect{0, 0, 20, 20}));

    const Bitmap untouched(20, 20, kMarker);
    // Positions wholly right of, below or left of the bitmap, plus the extreme int values, must
    // leave every pixel untouched and report an empty cell.
    for (auto [x, y] : {std::pair{25, 0}, {0, 25}, {-1000, 0}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}) {
        const Drawn away = drawn("ああ", 267, true, x, y, 20);
        EXPECT_TRUE(away.cell.isEmpty()) << x << "," << y;
        EXPECT_TRUE(samePixels(away.bitmap, untouched)) << x << "," << y;
    }
}

TEST(TextRasteriser, CharacterTheDesignFaceLacksComesFromAnotherFace)
{
    // No face has a glyph for the private-use U+10FFFD, so it shows the missing-glyph shape.
    const Drawn missing = drawn("\U0010FFFD", 267, true);
    const Drawn emoji = drawn("😀", 267, true);
    EXPECT_GT(countPixels(emoji.bitmap, emoji.cell, kBlack), 0);
    // The emoji must come from some face, so it cannot match the missing-glyph shape the
    // private-use character produces.
    EXPECT_FALSE(samePixels(emoji.bitmap, missing.bitmap));

    // Two characters from the supplementary ideograph range must still give the cell some width.
    const Drawn rareHanzi = drawn("\U00020000\U0002A6D6", 16, false);
    EXPECT_GT(rareHanzi.cell.width(), 0);
}

TEST(TextRasteriser, InvalidUtf8ReadsAsReplacementCharacters)
{
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // A truncated but well-formed prefix becomes one replacement. A lead byte followed by a byte
    // outside its allowed range becomes one replacement, and so does each byte after it.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", r},
        {"A\xE3\x81", "A" + r},                  // cut short at the end
        {"\xE3\x81" "B", r + "B"},              // cut short before a valid character
        {"\xC0\xAF", r + r},                     // overlong
        {"\xED\xA0\x80", r + r + r},             // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},     // past U+10FFFF
        {"\x80\xBF", r + r},                     // stray continuation bytes
    };
    for (const auto& [invalid, replaced] : cases) {
        const Drawn read = drawn(invalid, 16, false);
        // Drawn pixels must equal those of the replacement text exactly; the failure message
        // prints the expected text's byte count.
        EXPECT_TRUE(samePixels(read.bitmap, drawn(replaced, 16, false).bitmap)) << replaced.size();
        EXPECT_GT(read.cell.width(), 0);
    }
}

TEST(TextRasteriser, EmptyControlAndVeryLongTextsAreSafe)
{
    const Drawn empty = drawn("", 267, true);
    EXPECT_TRUE(empty.cell.isEmpty());
    EXPECT_TRUE(samePixels(empty.bitmap, Bitmap(300, 300, kMarker)));

    // Control characters still yield a non-empty cell.
    EXPECT_FALSE(drawn(std::string("\0\t\n\r\x1B\x7F", 6), 16, false).cell.isEmpty());
    EXPECT_TRUE(drawn("A", 0, true).cell.isEmpty());
    EXPECT_TRUE(drawn("A", -16, false).cell.isEmpty());

    std::string longText;
    for (int i = 0; i < 50000; ++i) longText += i % 2 ? "字" : "\xF0\x9F\x98\x80";
    const Drawn crowded = drawn(longText, 267, true);
    // The long text's cell runs from (10, 10) to the right edge at 300 and down to 10 + 235 + 52 =
    // 297.
    EXPECT_EQ(crowded.cell, (Rect{10, 10, 300, 297}));
}
