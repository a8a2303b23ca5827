#include "numbers/NumbersPlacement.h"

#include <gtest/gtest.h>

// On a 1280 × 1024 screen, with the numbers 408 × 547 pixels framed; the windows at the places
// they open at (the colour plane and decomposition where designed, the quiz centred).
TEST(NumbersPlacement, RightOfTheWindowElseLeftElseAtTheScreensRightEdge)
{
    const Rect screen{0, 0, 1280, 1024};
    struct Case {
        const char* what;
        Rect window;
        WindowPlace place;
    };
    const Case cases[] = {
        {"plane: room on the right", {247, 209, 871, 583}, {871, 209}},
        {"decomposition: room on the right", {209, 40, 850, 738}, {850, 40}},
        {"moved right: room on the left only", {800, 100, 1280, 500}, {392, 100}},
        {"quiz: no room either side", {259, 297, 1021, 727}, {872, 297}},
        {"low on the screen: held on it", {100, 900, 500, 1000}, {500, 477}},
        {"above the screen's top: held on it", {100, -50, 500, 300}, {500, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(numbersWindowPlace(c.window, 408, 547, screen), c.place) << c.what;
}

TEST(NumbersPlacement, AScreenNarrowerThanTheNumbersKeepsTheirLeftEdgeOnIt)
{
    EXPECT_EQ(numbersWindowPlace({0, 0, 300, 200}, 408, 547, {0, 0, 320, 240}), (WindowPlace{0, 0}));
    EXPECT_EQ(numbersWindowPlace({1300, 10, 1900, 400}, 408, 547, {1280, 0, 3200, 1080}), (WindowPlace{1900, 10}));
}
