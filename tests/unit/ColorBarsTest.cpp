/*
 * Checks the quiz bar, filled upward from the bottom row, and the settings bar, filled rightward
 * from the left, both for drawing an amount and for turning a pressed row or column back into an
 * amount.
 */
#include "quiz/ColorBars.h"

#include <gtest/gtest.h>

namespace {
// Counts the rows that start in the primary colour and checks that each row is all primary or all
// white. The bars start black, so any pixel left undrawn fails.
int colouredRows(const Bitmap& bar, ColorValue primary)
{
    int rows = 0;
    for (int y = 0; y < bar.height(); ++y) {
        const bool coloured = bar.pixel(0, y) == primary;
        for (int x = 0; x < bar.width(); ++x) EXPECT_EQ(bar.pixel(x, y), coloured ? primary : kWhite);
        rows += coloured;
    }
    return rows;
}

// The same check by columns, for the settings bar.
int colouredColumns(const Bitmap& bar, ColorValue primary)
{
    int columns = 0;
    for (int x = 0; x < bar.width(); ++x) {
        const bool coloured = bar.pixel(x, 0) == primary;
        for (int y = 0; y < bar.height(); ++y) EXPECT_EQ(bar.pixel(x, y), coloured ? primary : kWhite);
        columns += coloured;
    }
    return columns;
}
}  // namespace

TEST(QuizBar, ColouredRowsRunFromTheBottom)
{
    // Pairs of amount and coloured rows on an 81-row bar: 255 fills all 81 rows, 129 fills 41, 3
    // and 1 each fill one, and 0 fills none.
    const std::pair<int, int> cases[] = {{255, 81}, {0, 0}, {3, 1}, {1, 1}, {129, 41}};
    for (auto [amount, rows] : cases) {
        Bitmap bar(25, 81, kBlack);
        drawQuizBar(bar, amount, 0x00FF00);
        EXPECT_EQ(colouredRows(bar, 0x00FF00), rows) << amount;
        if (rows > 0) {
            // The colour starts at the bottom row.
            EXPECT_EQ(bar.pixel(0, 80), 0x00FF00u);
        }
    }
}

TEST(QuizBar, PressedRowBecomesTheTopOfTheColouredPart)
{
    // Row 0 is 255 and row 80 is 3. Rows above the bar count as the top and rows below it as the
    // bottom, and each row's amount draws a bar whose top is that same row.
    EXPECT_EQ(quizBarAmountAtRow(0), 255);
    EXPECT_EQ(quizBarAmountAtRow(40), 129);
    EXPECT_EQ(quizBarAmountAtRow(80), 3);
    for (int y = 0; y < 81; ++y) EXPECT_EQ(quizBarTop(quizBarAmountAtRow(y)), y);
    EXPECT_EQ(quizBarAmountAtRow(-7), 255);
    EXPECT_EQ(quizBarAmountAtRow(81), 3);
    EXPECT_EQ(quizBarAmountAtRow(500), 3);
}

TEST(SettingsBar, ClickedColumnGivesTheAmount)
{
    // Column 0 is 0 and column 88 is 252, with column 44 giving 126 between them. Columns outside
    // 0 to 88 give the nearer end.
    EXPECT_EQ(settingsBarAmountAtColumn(0), 0);
    EXPECT_EQ(settingsBarAmountAtColumn(88), 252);
    EXPECT_EQ(settingsBarAmountAtColumn(44), 126);
    EXPECT_EQ(settingsBarAmountAtColumn(-3), 0);
    EXPECT_EQ(settingsBarAmountAtColumn(89), 252);
}

TEST(SettingsBar, ColouredColumnsRunFromTheLeft)
{
    // On an 89-column bar, 255 colours every column, 252 colours 87, 128 colours 44, and 1 colours
    // none.
    const std::pair<int, int> cases[] = {{255, 89}, {128, 44}, {1, 0}, {0, 0}, {252, 87}};
    for (auto [amount, columns] : cases) {
        Bitmap bar(89, 20, kBlack);
        drawSettingsBar(bar, amount, 0xFF0000);
        EXPECT_EQ(colouredColumns(bar, 0xFF0000), columns) << amount;
    }
}
