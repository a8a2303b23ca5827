/*
 * Drives the characters window MojiForm through its named controls as a user would, and checks its
 * pictures pixel by pixel. Edit1 holds the text, and Edit2 with UpDown1 holds the grid count.
 * Button4 digitises into Image2 over a grid outline in Image1, Button1 and Button2 enlarge the
 * outline or the small rendering in Image3, and Button5 toggles question mode. The form is one
 * object, shown again before each test, that keeps its texts and pictures across closing. For that
 * reason each test sets the text and grid count it relies on.
 */
#include "FormControls.h"
#include "QtPrinting.h"
#include "ShowWindow.h"
#include "characters/Digitisation.h"
#include "characters/Mojiunit.h"
#include "platform/UpDown.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(MojiForm); }

// Each test begins with the form shown and exposed, so mouse clicks reach visible controls.
class CharactersWindow : public ::testing::Test {
protected:
    void SetUp() override { showWindow(); }

    static void showWindow()
    {
        showExposed(MojiForm);
    }

    static void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Button4 reads the grid count from Edit2's text when pressed, so setting the text is enough.
    static void digitiseAt(int gridCount)
    {
        ui().edit("Edit2")->setText(QString::number(gridCount));
        press(ui().button("Button4"));
    }

    static Bitmap& outline() { return ui().image("Image1")->canvas(); }
    static Bitmap& result() { return ui().image("Image2")->canvas(); }

    // The digitised result cell by cell, one text row per row of cells: '#' black, '.' white.
    static std::vector<std::string> cellRows(int gridCount)
    {
        // Only each cell's centre pixel decides its character, so grid lines at the cell edges do
        // not affect the rows.
        const int side = digitisationCellSize(gridCount);
        const int cells = digitisationCellsPerSide(gridCount);
        std::vector<std::string> rows;
        for (int y = 0; y < cells; ++y) {
            std::string row;
            for (int x = 0; x < cells; ++x)
                row += result().pixel(x * side + side / 2, y * side + side / 2) == kBlack ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    // Whether every pixel of the rectangle is one of the given colours.
    static bool onlyColours(const Bitmap& bitmap, const Rect& rect, std::initializer_list<ColorValue> colours)
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (std::find(colours.begin(), colours.end(), bitmap.pixel(x, y)) == colours.end()) return false;
        return true;
    }
};

// "あ" at the outline size on a 10 × 10 grid.
const std::vector<std::string> kDigitisedA{
    "..........", "...#......", "..####....", "...#......", "...####...",
    "..###..#..", ".#.#...#..", ".###...#..", ".....#....", "..........",
};
}  // namespace

TEST_F(CharactersWindow, QuestionModeHidesTheCharacterUntilPressedAgainAndSurvivesClosing)
{
    // Both images hold a white picture from the start rather than none.
    EXPECT_TRUE(ui().image("Image1")->hasPicture()) << "white from the start, not blank";
    EXPECT_TRUE(ui().image("Image2")->hasPicture());
    EXPECT_EQ(result().pixel(288, 296), kWhite);
    EXPECT_FALSE(ui().image("Image3")->isVisible());
    EXPECT_TRUE(ui().edit("Edit1")->isVisible());
    EXPECT_EQ(ui().button("Button5")->text(), "出題");

    ui().edit("Edit1")->setText("あ");
    // Setting the position is expected to write 10 into Edit2, which is checked after the
    // reopening below.
    ui().upDown("UpDown1")->setPosition(10);
    // In question mode Button5 reads "戻る", the typed text and outline are hidden, and only the
    // result stays visible.
    press(ui().button("Button5"));
    EXPECT_FALSE(ui().edit("Edit1")->isVisible());
    EXPECT_FALSE(ui().image("Image1")->isVisible());
    EXPECT_TRUE(ui().image("Image2")->isVisible());
    EXPECT_EQ(ui().button("Button5")->text(), "戻る");

    // Closing and reshowing must keep question mode, the typed text and the grid count.
    MojiForm->close();
    showWindow();
    EXPECT_FALSE(ui().edit("Edit1")->isVisible());
    EXPECT_FALSE(ui().image("Image1")->isVisible());
    EXPECT_EQ(ui().button("Button5")->text(), "戻る");
    EXPECT_EQ(ui().edit("Edit1")->text(), "あ");
    EXPECT_EQ(ui().edit("Edit2")->text(), "10");

    press(ui().button("Button5"));
    EXPECT_TRUE(ui().edit("Edit1")->isVisible());
    EXPECT_TRUE(ui().image("Image1")->isVisible());
    EXPECT_EQ(ui().button("Button5")->text(), "出題");
}

TEST_F(CharactersWindow, DigitisationWorksWhileTheCharacterIsHidden)
{
    ui().edit("Edit1")->setText("あ");
    press(ui().button("Button5"));
    // Eight clicks on the up arrow are expected to bring Edit2 to 10.
    for (int i = 0; i < 8; ++i) QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui().edit("Edit2")->text(), "10");
    press(ui().button("Button4"));

    EXPECT_EQ(cellRows(10), kDigitisedA);
    EXPECT_EQ(outline().pixel(29, 5), kGridColor);
    // The vertical closing line at x = 290 ends the grid on the right.
    EXPECT_EQ(outline().pixel(290, 100), kGridColor) << "closing line";
    // Pixels other than white and the grid colour show the outline was drawn even though Image1 is
    // hidden.
    EXPECT_FALSE(onlyColours(outline(), {1, 1, 290, 290}, {kWhite, kGridColor})) << "the hidden outline was drawn";

    MojiForm->close();
    showWindow();
    EXPECT_EQ(cellRows(10), kDigitisedA) << "pictures survive closing";
}

TEST_F(CharactersWindow, JapaneseFromTheInputMethodIsTypedAndDigitised)
{
    QLineEdit* box = ui().edit("Edit1");
    // Input method events go to the focus object, so the window must be active and Edit1 focused
    // first.
    MojiForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MojiForm));
    box->setFocus();
    ASSERT_EQ(QGuiApplication::focusObject(), box);
    EXPECT_TRUE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(box->inputMethodQuery(Qt::ImEnabled).toBool());
    // None of these hints may be set, since each restricts what an input method may enter.
    EXPECT_FALSE(box->inputMethodHints() & (Qt::ImhLatinOnly | Qt::ImhDigitsOnly | Qt::ImhHiddenText));

    // What an input method sends: the reading while it is composed, then the chosen character.
    QInputMethodEvent composing("あ", {});
    QGuiApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString("あ");
    QGuiApplication::sendEvent(QGuiApplication::focusObject(), &committed);
    EXPECT_EQ(box->text(), "あ");

    digitiseAt(10);
    EXPECT_EQ(cellRows(10), kDigitisedA);
}

// With two characters typed, the work area holds the first and the part of the second within its
// 24 pixels; each of its black pixels is a 16-pixel block, cut off at the edge of the area.
TEST_F(CharactersWindow, BitmapEnlargementBlowsUpEachBlackPixelOfTheSmallRendering)
{
    ui().edit("Edit1")->setText("あい");
    digitiseAt(10);
    press(ui().button("Button2"));

    const Bitmap& small = ui().image("Image3")->canvas();
    // Black anywhere in columns 16 to 23 is taken to mean the second character reached the
    // 24-pixel area.
    EXPECT_TRUE(onlyColours(small, {0, 0, 24, 24}, {kWhite, kBlack}));
    bool secondCharacterReached = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 16; x < 24; ++x) secondCharacterReached = secondCharacterReached || small.pixel(x, y) == kBlack;
    EXPECT_TRUE(secondCharacterReached);

    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Small pixel (x, y) maps to the 16-pixel block starting at (20 + 16x, 20 + 16y).
            // Blocks past the bitmap's edge are compared only where they overlap it.
            const Rect block{20 + 16 * x, 20 + 16 * y, 36 + 16 * x, 36 + 16 * y};
            const ColorValue expected = small.pixel(x, y);
            ASSERT_TRUE(onlyColours(result(), block.intersected(result().bounds()), {expected})) << x << "," << y;
        }
    // (5, 1) gives the block from (100, 36) to (116, 52), which contains (108, 44).
    EXPECT_EQ(result().pixel(108, 44), kBlack) << "block of (5, 1), in the stroke of あ";
    // (2, 4) gives the block from (52, 84) to (68, 100), which contains (60, 92).
    EXPECT_EQ(result().pixel(60, 92), kBlack) << "block of (2, 4)";
    // The 20-pixel margin above and left of the first block stays white.
    EXPECT_TRUE(onlyColours(result(), {0, 0, 289, 20}, {kWhite})) << "no grid, nothing above the blocks";
    EXPECT_TRUE(onlyColours(result(), {0, 0, 20, 297}, {kWhite}));
}

TEST_F(CharactersWindow, OutlineEnlargementDrawsTheCharacterOverTheLastGrid)
{
    ui().edit("Edit1")->setText("あ");
    digitiseAt(10);
    press(ui().button("Button1"));
    // No grid-coloured pixel may remain after the outline enlargement.
    EXPECT_FALSE(onlyColours(outline(), {0, 0, 290, 290}, {kWhite})) << "the character is drawn";
    // Rows above 10 stay white because the character's cell starts at (10, 10).
    EXPECT_TRUE(onlyColours(outline(), {0, 0, 290, 10}, {kWhite})) << "its cell starts at (10, 10)";
    bool gridLeft = false;
    for (int y = 0; y < 290; ++y)
        for (int x = 0; x < 290; ++x) gridLeft = gridLeft || outline().pixel(x, y) == kGridColor;
    EXPECT_FALSE(gridLeft);
}

TEST_F(CharactersWindow, EmptyTextOnlyClears)
{
    ui().edit("Edit1")->setText("あ");
    digitiseAt(10);
    ASSERT_EQ(cellRows(10), kDigitisedA);

    // With no text each button only clears: Button2 leaves the result white, Button4 leaves a bare
    // grid and Button1 leaves a white outline.
    ui().edit("Edit1")->clear();
    press(ui().button("Button2"));
    EXPECT_TRUE(onlyColours(result(), result().bounds(), {kWhite}));

    digitiseAt(10);
    EXPECT_TRUE(onlyColours(result(), result().bounds(), {kWhite}));
    EXPECT_TRUE(onlyColours(outline(), outline().bounds(), {kWhite, kGridColor}));
    EXPECT_EQ(outline().pixel(29, 5), kGridColor);

    press(ui().button("Button1"));
    EXPECT_TRUE(onlyColours(outline(), {0, 0, 290, 290}, {kWhite}));
}

TEST_F(CharactersWindow, GridCountComesFromTheUpDownWithinTwoToNinetyNine)
{
    // The up-down stops at 2 going down, and the final check shows it stops at 99 going up.
    QTest::mouseClick(ui().upDown("UpDown1")->downButton(), Qt::LeftButton);
    EXPECT_EQ(ui().edit("Edit2")->text(), "2");
    QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui().edit("Edit2")->text(), "3");

    // Where the grid's lines lie along row 101 of the outline: the cell edges and the closing line.
    // Each run clears the closing line of the run before it.
    struct Case {
        int gridCount;
        std::vector<int> blueColumns, whiteColumns;
    };
    // Order matters: the 21 run checks that the closing line the 99 run left at 290 is gone.
    const Case cases[] = {
        {99, {0, 2, 288, 290}, {1, 289, 291}},
        {21, {0, 13, 273, 286}, {12, 285, 287, 290}},  // 22 cells of 13 pixels
        {3, {0, 96, 192, 288}, {1, 95, 287, 289, 290}},
    };
    for (const Case& c : cases) {
        digitiseAt(c.gridCount);
        for (int x : c.blueColumns) EXPECT_EQ(outline().pixel(x, 101), kGridColor) << c.gridCount << " at " << x;
        for (int x : c.whiteColumns) EXPECT_EQ(outline().pixel(x, 101), kWhite) << c.gridCount << " at " << x;
    }
    ui().edit("Edit2")->setText("99");
    // An up click at 99 leaves the count at 99.
    QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui().edit("Edit2")->text(), "99");
}
