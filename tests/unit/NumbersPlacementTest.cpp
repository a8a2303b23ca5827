/*
 * Tests where the numbers window opens beside another window, how a remembered place is brought
 * back onto the screen, and the steps of the numbers text size. numbersWindowPlace takes the other
 * window, the numbers' width and height, their narrowest width and the screen; the cases walk
 * through the order of choices named in the test. Rects read left, top, right, bottom.
 */
#include "numbers/NumbersPlacement.h"
#include "numbers/NumbersTextSize.h"

#include <gtest/gtest.h>

namespace {
// The numbers framed 408 × 547 pixels, at least 288 wide.
Rect place(const Rect& window, const Rect& screen) { return numbersWindowPlace(window, 408, 547, 288, screen); }
}  // namespace

// The windows at the places they open at (the colour plane and decomposition where designed, the
// others centred).
TEST(NumbersPlacement, RightOfTheWindowElseLeftElseNarrowedOnTheRoomierSideElseAtTheScreensRightEdge)
{
    const Rect wide{0, 0, 1280, 1024};
    const Rect classroom{0, 0, 1366, 768};
    struct Case {
        const char* what;
        Rect window;
        Rect screen;
        Rect place;
    };
    // Room on a side is measured from the window to the screen edge; full width needs 408.
    // Otherwise the width is that room less 16, but never under 288. For example, 1366 − 1066 =
    // 300 gives 288, and 380 on the left gives 364 at x 16. If both sides have less than 288, the
    // numbers go against the screen's right edge. Tops are held between the screen's top and
    // bottom.
    const Case cases[] = {
        {"plane: room on the right", {247, 209, 871, 583}, wide, {871, 209, 1279, 756}},
        {"decomposition: room on the right", {209, 40, 850, 738}, wide, {850, 40, 1258, 587}},
        {"moved right: room on the left only", {800, 100, 1280, 500}, wide, {392, 100, 800, 647}},
        {"quiz on 1280: less than the narrowest either side", {259, 297, 1021, 727}, wide, {872, 297, 1280, 844}},
        {"low on the screen: held on it", {100, 900, 500, 1000}, wide, {500, 477, 908, 1024}},
        {"above the screen's top: held on it", {100, -50, 500, 300}, wide, {500, 0, 908, 547}},
        {"quiz on 1366: a tie, the right, narrowed to its room", {302, 169, 1064, 599}, classroom, {1064, 169, 1352, 716}},
        {"picture on 1366: less than the narrowest either side", {202, 146, 1163, 621}, classroom,
         {958, 146, 1366, 693}},
        {"room for the narrowest and more: less a gap of 16", {100, 0, 1000, 300}, classroom, {1000, 0, 1350, 547}},
        {"more room on the left", {380, 0, 1066, 300}, classroom, {16, 0, 380, 547}},
        {"room for 300 on the right, a gap of 12", {100, 0, 1066, 300}, classroom, {1066, 0, 1354, 547}},
    };
    for (const Case& c : cases) EXPECT_EQ(place(c.window, c.screen), c.place) << c.what;
}

TEST(NumbersPlacement, AScreenNarrowerThanTheNumbersKeepsTheirLeftEdgeOnIt)
{
    // The screen is 320 wide, under 408, so no side fits; the frame starts at the screen's left, x
    // 0, and runs past its right.
    EXPECT_EQ(place({0, 0, 300, 200}, {0, 0, 320, 240}), (Rect{0, 0, 408, 547}));
    // The screen's left edge is at 1280 rather than 0, and the room right of the window, 3200 −
    // 1900, is measured to that screen's right.
    EXPECT_EQ(place({1300, 10, 1900, 400}, {1280, 0, 3200, 1080}), (Rect{1900, 10, 2308, 557}));
}

// Where the user left it, but on the screen: moved just inside, its size kept.
TEST(NumbersPlacement, AKeptPlaceIsMovedJustInsideTheScreen)
{
    const Rect screen{0, 0, 1366, 768};
    EXPECT_EQ(keptOnScreen({100, 50, 500, 650}, screen), (Rect{100, 50, 500, 650}));
    // The rect is 234 past the right and 232 past the bottom, so it moves left 234 and up 232,
    // keeping its 400 × 300 size.
    EXPECT_EQ(keptOnScreen({1200, 700, 1600, 1000}, screen), (Rect{966, 468, 1366, 768}));
    EXPECT_EQ(keptOnScreen({-40, -10, 360, 290}, screen), (Rect{0, 0, 400, 300}));
    // Larger than the screen both ways, the corner goes to the screen's top-left and the rest
    // hangs past the right and bottom.
    EXPECT_EQ(keptOnScreen({-40, -10, 1460, 900}, screen), (Rect{0, 0, 1500, 910}));
}

TEST(NumbersTextSize, OneStepAPressBetweenTwelveAndFortyEightPixels)
{
    struct Case {
        int size, larger, smaller;
    };
    // Each case is a size, one step larger and one step smaller. 12 cannot shrink and 48 cannot
    // grow. 13, between steps, goes to 14 and 12, and 100 is brought to 48 both ways.
    const Case cases[] = {{12, 14, 12}, {14, 16, 12}, {20, 24, 18}, {32, 40, 28}, {40, 48, 32}, {48, 48, 40},
                          {13, 14, 12}, {100, 48, 48}};
    for (const Case& c : cases) {
        EXPECT_EQ(largerNumbersTextSize(c.size), c.larger) << c.size;
        EXPECT_EQ(smallerNumbersTextSize(c.size), c.smaller) << c.size;
    }
}
