/*
 * Drives the quiz window, the global ColorForm, with real clicks and key presses and checks its
 * pictures, amount boxes and scores. Button3 to Button10 ask entries 1 to 8 of questionColors,
 * painted in Image1. The pupil mixes with the amount boxes Edit1 to Edit3, their arrows and the
 * bars Image9 to Image11, seeing each primary in Image2 to Image4 and the mix in Image5. Button2
 * answers: the correct amounts, primaries and bars appear in Edit4 to Edit6, Image6 to Image8 and
 * Image12 to Image14, the score goes into that question's box (Edit7 to Edit14) and the total
 * Edit15, and the question's button is disabled; Button1 asks a free question from a colour
 * dialog, scored only into Edit16.
 */
#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "quiz/QuestionColors.h"
#include "platform/ColorDialog.h"
#include "quiz/ColorBars.h"
#include "quiz/Colorunit.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
class QuizWindow : public ::testing::Test {
protected:
    // Tests that change entries of questionColors get them back in TearDown, so later tests ask
    // the built-in colours.
    void SetUp() override { storedColors = questionColors; }
    void TearDown() override { questionColors = storedColors; }

    static FormControls ui() { return FormControls(ColorForm); }

    static void showWindow()
    {
        showExposed(ColorForm);
    }

    // Samples one pixel; the default (10, 10) lies inside each square and stands for its fill.
    static ColorValue colour(ImageArea* area, int x = 10, int y = 10) { return area->canvas().pixel(x, y); }
    static ColorValue question() { return colour(ui().image("Image1")); }
    static ColorValue mix() { return colour(ui().image("Image5")); }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Question n is asked by Button(n + 2); at() throws for numbers outside 1 to 8.
    static void askQuestion(int number)
    {
        const std::array buttons{ui().button("Button3"), ui().button("Button4"), ui().button("Button5"),
                                 ui().button("Button6"), ui().button("Button7"), ui().button("Button8"),
                                 ui().button("Button9"), ui().button("Button10")};
        click(buttons.at(number - 1));
    }
    static void answer() { click(ui().button("Button2")); }

    // Each Down key lowers the box's amount by one: five presses take 255 to 250.
    static void stepDown(QLineEdit* box, int times)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(box, Qt::Key_Down);
    }
    // Presses column 12 of a bar at the given row. The expected amounts fit (81 − row) × 255 / 81
    // rounded down: row 42 gives 39 × 255 / 81 ≈ 122.8, so 122.
    static void pressBar(ImageArea* bar, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(bar, button, {}, QPoint(12, row));
    }

    static QStringList texts(std::initializer_list<QLineEdit*> boxes)
    {
        QStringList result;
        for (QLineEdit* box : boxes) result << box->text();
        return result;
    }
    static QStringList correctAmounts() { return texts({ui().edit("Edit4"), ui().edit("Edit5"), ui().edit("Edit6")}); }
    static QStringList amounts() { return texts({ui().edit("Edit1"), ui().edit("Edit2"), ui().edit("Edit3")}); }

    // Rows 0 … 80 of the bar: the first coloured one, or 81 when the bar is white.
    static int barTop(ImageArea* bar)
    {
        // Scans down column 12 from the top: a bar for amount 255 starts at row 0, and one for 25
        // starts at row 73.
        int row = 0;
        while (row < kQuizBarHeight && colour(bar, 12, row) == kWhite) ++row;
        return row;
    }

    QuestionColorSet storedColors;
    DialogScript script;
};

// The amounts the pupil's boxes hold before any change.
const QStringList kUntouched{"255", "255", "255"};
}  // namespace

TEST_F(QuizWindow, CreationPaintsThePrimariesAndTheFirstShowingThePupilsSideOnly)
{
    // At construction the question is white and the three primary squares each show a single byte
    // at its maximum (0x0000FF, 0x00FF00, 0xFF0000); the correct squares are white, and the mix
    // and all six bars have no picture yet.
    EXPECT_EQ(question(), kWhite);
    EXPECT_EQ(ui().image("Image1")->canvas().brushColor(), kWhite);
    EXPECT_EQ(colour(ui().image("Image2")), 0x0000FFu);
    EXPECT_EQ(colour(ui().image("Image3")), 0x00FF00u);
    EXPECT_EQ(colour(ui().image("Image4")), 0xFF0000u);
    for (ImageArea* area : {ui().image("Image6"), ui().image("Image7"), ui().image("Image8")})
        EXPECT_EQ(colour(area), kWhite);
    for (ImageArea* area : {ui().image("Image5"), ui().image("Image9"), ui().image("Image10"), ui().image("Image11"),
                            ui().image("Image12"), ui().image("Image13"), ui().image("Image14")})
        EXPECT_FALSE(area->hasPicture()) << area->objectName().toStdString();

    // The first showing draws the mix and the pupil's bars from 255, 255, 255, so each bar is
    // coloured from row 0 down to row 80.
    showWindow();
    EXPECT_EQ(mix(), kWhite);
    EXPECT_EQ(barTop(ui().image("Image9")), 0);
    EXPECT_EQ(colour(ui().image("Image10"), 24, 80), 0x00FF00u);
    EXPECT_EQ(colour(ui().image("Image11"), 0, 0), 0xFF0000u);
    for (ImageArea* area : {ui().image("Image12"), ui().image("Image13"), ui().image("Image14")})
        EXPECT_FALSE(area->hasPicture()) << "the correct bars show the window until the first question or answer";
    EXPECT_EQ(amounts(), kUntouched);
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    for (QLineEdit* box : {ui().edit("Edit7"), ui().edit("Edit14"), ui().edit("Edit15"), ui().edit("Edit16")})
        EXPECT_EQ(box->text(), "");
}

TEST_F(QuizWindow, QuestionRoundMixedWithArrowsAndBarsScoresThirteen)
{
    showWindow();
    // Built-in question 1 is 250, 120, 25.
    askQuestion(1);
    EXPECT_EQ(question(), rgbColor(250, 120, 25));
    EXPECT_EQ(colour(ui().image("Image12")), kWhite);

    // Each amount is reached in a different way: five Down presses give 250; row 42 gives 122 and
    // two presses give 120; row 72 gives 9 × 255 / 81 ≈ 28.3, so 28, and three presses give 25.
    stepDown(ui().edit("Edit1"), 5);
    pressBar(ui().image("Image10"), 42);
    EXPECT_EQ(ui().edit("Edit2")->text(), "122");
    stepDown(ui().edit("Edit2"), 2);
    pressBar(ui().image("Image11"), 72);
    stepDown(ui().edit("Edit3"), 3);
    EXPECT_EQ(amounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().image("Image2")), pureColor(1, 250));
    EXPECT_EQ(colour(ui().image("Image3")), pureColor(2, 120));
    EXPECT_EQ(colour(ui().image("Image4")), pureColor(3, 25));
    EXPECT_EQ(mix(), rgbColor(250, 120, 25));
    EXPECT_EQ(barTop(ui().image("Image11")), 73) << "(255 − 25) × 81 / 255";

    // An exact match scores 13 into question 1's box and the total, leaves the free score empty
    // and disables Button3.
    answer();
    EXPECT_EQ(correctAmounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().image("Image6")), pureColor(1, 250));
    EXPECT_EQ(colour(ui().image("Image7")), pureColor(2, 120));
    EXPECT_EQ(colour(ui().image("Image8")), pureColor(3, 25));
    EXPECT_EQ(barTop(ui().image("Image12")), 1) << "(255 − 250) × 81 / 255";
    EXPECT_EQ(colour(ui().image("Image13"), 0, 80), 0x00FF00u);
    EXPECT_EQ(barTop(ui().image("Image14")), 73);
    EXPECT_EQ(ui().edit("Edit7")->text(), "13");
    EXPECT_EQ(ui().edit("Edit15")->text(), "13");
    EXPECT_EQ(ui().edit("Edit16")->text(), "");
    EXPECT_FALSE(ui().button("Button3")->isEnabled());

    // The disabled button asks nothing again.
    askQuestion(1);
    EXPECT_EQ(amounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(correctAmounts(), (QStringList{"250", "120", "25"}));
}

// Each question colour lies a known distance from the untouched amounts 255, 255, 255.
TEST_F(QuizWindow, ScoresByDistanceGoIntoTheBoxOfEachQuestionAndTheTotal)
{
    struct Row {
        ColorValue color;
        const char* score;
    };
    // Each row's colour becomes the question with that number and is answered with the untouched
    // 255, 255, 255. S is the sum of squared differences and d its square root; black against
    // white is d = √195075 ≈ 441.7.
    const Row rows[] = {
        {rgbColor(255, 255, 255), "13"},  // d = 0
        {rgbColor(254, 254, 254), "13"},  // S = 3
        {rgbColor(253, 253, 253), "12"},  // S = 12
        {rgbColor(237, 255, 255), "12"},  // d = 18
        {rgbColor(237, 254, 255), "11"},  // just above 18
        {rgbColor(61, 255, 255), "1"},    // d = 194
        {rgbColor(61, 254, 255), "0"},    // just above 194
        {rgbColor(0, 0, 0), "-14"},       // black against white
    };
    // The cast keeps the bits of each ColorValue in the signed entry.
    for (int number = 1; number <= 8; ++number)
        questionColors.setEntry(number, static_cast<std::int32_t>(rows[number - 1].color));
    showWindow();
    const std::array boxes{ui().edit("Edit7"), ui().edit("Edit8"), ui().edit("Edit9"), ui().edit("Edit10"),
                           ui().edit("Edit11"), ui().edit("Edit12"), ui().edit("Edit13"), ui().edit("Edit14")};
    const std::array buttons{ui().button("Button3"), ui().button("Button4"), ui().button("Button5"),
                             ui().button("Button6"), ui().button("Button7"), ui().button("Button8"),
                             ui().button("Button9"), ui().button("Button10")};
    // Each question is asked and answered in turn, so its score lands in its own box and its
    // button is disabled.
    for (int number = 1; number <= 8; ++number) {
        askQuestion(number);
        answer();
        EXPECT_EQ(boxes.at(number - 1)->text(), rows[number - 1].score) << "question " << number;
        EXPECT_FALSE(buttons.at(number - 1)->isEnabled());
    }
    // 13 + 13 + 12 + 12 + 11 + 1 + 0 − 14 = 48; no free question was asked, so Edit16 stays empty.
    EXPECT_EQ(ui().edit("Edit15")->text(), "48");
    EXPECT_EQ(ui().edit("Edit16")->text(), "");
}

TEST_F(QuizWindow, AnsweringTwiceChangesNoScoreAndNoTotal)
{
    showWindow();
    // Untouched amounts against question 1 (250, 120, 25): d = √(5² + 135² + 230²) = √71150 ≈
    // 266.7, score −3.
    askQuestion(1);
    answer();
    EXPECT_EQ(ui().edit("Edit7")->text(), "-3");
    EXPECT_EQ(ui().edit("Edit15")->text(), "-3") << "a negative score enters the total";

    // The correct side is spoiled by hand and the pupil's first amount changed before a second
    // answer; that answer redraws the correct amounts and primaries, but the score and total keep
    // the first answer's −3.
    ui().edit("Edit6")->clear();
    ui().image("Image8")->canvas().fillRect({0, 0, 73, 73}, kBlack);
    pressBar(ui().image("Image9"), 80);
    answer();
    EXPECT_EQ(correctAmounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().image("Image8")), pureColor(3, 25));
    EXPECT_EQ(ui().edit("Edit7")->text(), "-3");
    EXPECT_EQ(ui().edit("Edit15")->text(), "-3");
    EXPECT_EQ(ui().edit("Edit16")->text(), "");
}

TEST_F(QuizWindow, AnswerBeforeAnyQuestionShowsTheWhitePictureAndScoresNothing)
{
    showWindow();
    // With no question asked, the correct side shows the white question's 255, 255, 255; no score
    // box is filled and no button is disabled.
    answer();
    EXPECT_EQ(correctAmounts(), kUntouched);
    EXPECT_EQ(colour(ui().image("Image6")), 0x0000FFu);
    EXPECT_EQ(barTop(ui().image("Image13")), 0);
    for (QLineEdit* box : {ui().edit("Edit7"), ui().edit("Edit8"), ui().edit("Edit15"), ui().edit("Edit16")})
        EXPECT_EQ(box->text(), "");
    for (QPushButton* button : {ui().button("Button3"), ui().button("Button10")}) EXPECT_TRUE(button->isEnabled());
}

TEST_F(QuizWindow, AnotherQuestionDropsThePendingOneAndClearsTheCorrectSide)
{
    showWindow();
    // An answer first, then question 2: asking clears the correct boxes and paints the correct
    // squares and bars white.
    answer();
    askQuestion(2);
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    for (ImageArea* area : {ui().image("Image6"), ui().image("Image7"), ui().image("Image8")})
        EXPECT_EQ(colour(area), kWhite);
    for (ImageArea* area : {ui().image("Image12"), ui().image("Image13"), ui().image("Image14")})
        EXPECT_EQ(barTop(area), kQuizBarHeight);

    // Row 40 sets the first amount to 129; asking question 2 again resets the amounts to 255 and
    // the mix to white.
    pressBar(ui().image("Image9"), 40);
    askQuestion(2);
    EXPECT_EQ(amounts(), kUntouched) << "the same button again starts the question afresh";
    EXPECT_EQ(mix(), kWhite);
    // Question 2 is dropped unanswered when question 5 is asked, so its box stays empty and
    // Button4 stays enabled, while the answer disables Button7.
    askQuestion(5);
    answer();
    // 250, 240, 20 against the untouched 255, 255, 255: distance √55475 ≈ 235.5, score −1.
    EXPECT_EQ(ui().edit("Edit11")->text(), "-1");
    EXPECT_EQ(ui().edit("Edit8")->text(), "");
    EXPECT_TRUE(ui().button("Button4")->isEnabled());
    EXPECT_FALSE(ui().button("Button7")->isEnabled());
}

TEST_F(QuizWindow, FreeQuestionScoresEightTimesUpToAHundred)
{
    showWindow();
    // The dialog answers white and is accepted, so the free question is white; against untouched
    // amounts d = 0, and the score of 13 × 8 = 104 is limited to 100.
    script.then([](ModalDialog& dialog) {
        auto& colorDialog = dynamic_cast<ColorDialog&>(dialog);
        EXPECT_EQ(colorDialog.color(), kBlack) << "the dialog opens on black the first time";
        colorDialog.setColor(kWhite);
        return true;
    });
    click(ui().button("Button1"));
    EXPECT_EQ(question(), kWhite);
    answer();
    EXPECT_EQ(ui().edit("Edit16")->text(), "100");

    script.then([](ModalDialog& dialog) {
        EXPECT_EQ(dynamic_cast<ColorDialog&>(dialog).color(), kWhite) << "it reopens on the last colour chosen";
        return false;
    });
    click(ui().button("Button1"));
    EXPECT_EQ(ui().edit("Edit16")->text(), "") << "a new question clears the free score";
    EXPECT_EQ(question(), kWhite);
    answer();
    EXPECT_EQ(ui().edit("Edit16")->text(), "100") << "a cancelled dialog still starts a free question";

    // 29, 255, 255 lies d = 226 from the untouched amounts, score −1, eight times −8; black scores
    // −14, eight times −112.
    script.thenChooseColor(rgbColor(29, 255, 255));
    click(ui().button("Button1"));
    answer();
    EXPECT_EQ(ui().edit("Edit16")->text(), "-8");
    script.thenChooseColor(kBlack);
    click(ui().button("Button1"));
    answer();
    EXPECT_EQ(ui().edit("Edit16")->text(), "-112");
    EXPECT_EQ(ui().edit("Edit15")->text(), "") << "free questions leave the total alone";
    EXPECT_EQ(script.unexpected, 0);
}

TEST_F(QuizWindow, CancelledFreeQuestionAfterAScoredQuestionAsksTheSameColour)
{
    showWindow();
    // Question 3 is answered; a cancelled dialog then asks that same colour as a free question,
    // with the correct boxes cleared.
    askQuestion(3);
    answer();
    const QString scoreOfThree = ui().edit("Edit9")->text();
    script.thenCancel();
    click(ui().button("Button1"));
    EXPECT_EQ(question(), rgbColor(25, 252, 200));
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    answer();
    // 25, 252, 200 against 255, 255, 255: distance √55934 ≈ 236.5, score −1, eight times −8.
    EXPECT_EQ(scoreOfThree, "-1");
    EXPECT_EQ(ui().edit("Edit16")->text(), "-8");
    EXPECT_EQ(ui().edit("Edit9")->text(), scoreOfThree);
    EXPECT_FALSE(ui().button("Button5")->isEnabled());
}

TEST_F(QuizWindow, ClosingKeepsThePendingQuestionScoresAndDisabledButtons)
{
    showWindow();
    // Question 1 is answered (−3); then question 4, built-in 128, 128, 128, is asked, and the
    // first amount is taken down 127 steps to 128 before the window is closed.
    askQuestion(1);
    answer();
    askQuestion(4);
    stepDown(ui().edit("Edit1"), 127);
    ColorForm->close();

    // Closing only hides the window: the disabled button, the score, the question and the amounts
    // are all there again, and the pending question can still be answered.
    showWindow();
    EXPECT_FALSE(ui().button("Button3")->isEnabled());
    EXPECT_EQ(ui().edit("Edit7")->text(), "-3");
    EXPECT_EQ(question(), rgbColor(128, 128, 128));
    EXPECT_EQ(amounts(), (QStringList{"128", "255", "255"}));
    EXPECT_EQ(mix(), rgbColor(128, 255, 255));
    answer();
    // 128, 128, 128 against 128, 255, 255: distance √32258 ≈ 179.6, score 1; the total −3 + 1.
    EXPECT_EQ(ui().edit("Edit10")->text(), "1");
    EXPECT_EQ(ui().edit("Edit15")->text(), "-2");
}

TEST_F(QuizWindow, BarPressSetsTheAmountOfItsRowForAnyButtonAndIgnoresDragging)
{
    showWindow();
    // Each row is pressed after row 20 so that the amount really changes, once with each mouse
    // button; barTop confirms that the redrawn bar starts at the pressed row.
    const std::pair<int, const char*> rows[] = {{0, "255"}, {40, "129"}, {80, "3"}};
    for (auto [row, amount] : rows) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            pressBar(ui().image("Image9"), 20);
            pressBar(ui().image("Image9"), row, button);
            EXPECT_EQ(ui().edit("Edit1")->text(), amount) << "row " << row;
            EXPECT_EQ(barTop(ui().image("Image9")), row);
        }
    }
    // The press at row 40 sets the third amount to 129; the drag to row 5 and the release change
    // nothing. The first amount is 3, left by the last row-80 press above.
    QTest::mousePress(ui().image("Image11"), Qt::LeftButton, {}, QPoint(3, 40));
    QTest::mouseMove(ui().image("Image11"), QPoint(3, 5));
    QTest::mouseRelease(ui().image("Image11"), Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(ui().edit("Edit3")->text(), "129");
    EXPECT_EQ(mix(), rgbColor(3, 255, 129));
}

TEST_F(QuizWindow, ArrowsStopAtTheLimitsAndAnUnchangedPositionRedrawsNothing)
{
    showWindow();
    // The square is blackened by hand so that a redraw would show: the up arrow at 255 and
    // setPosition(255) change nothing, so it stays black, while the down arrow gives 254 and
    // repaints it.
    ui().image("Image2")->canvas().fillRect({0, 0, 73, 73}, kBlack);
    click(ui().upDown("UpDown1")->upButton());
    EXPECT_EQ(ui().edit("Edit1")->text(), "255");
    ui().upDown("UpDown1")->setPosition(255);
    EXPECT_EQ(colour(ui().image("Image2")), kBlack) << "no change of position, no redraw";

    click(ui().upDown("UpDown1")->downButton());
    EXPECT_EQ(ui().edit("Edit1")->text(), "254");
    EXPECT_EQ(colour(ui().image("Image2")), pureColor(1, 254));

    // Row 80 sets 3; four down clicks stop at 0 rather than going below, and the bar at 0 is white
    // all the way down.
    pressBar(ui().image("Image9"), 80);
    for (int i = 0; i < 4; ++i) click(ui().upDown("UpDown1")->downButton());
    EXPECT_EQ(ui().edit("Edit1")->text(), "0");
    EXPECT_EQ(barTop(ui().image("Image9")), kQuizBarHeight);
    EXPECT_EQ(mix(), rgbColor(0, 255, 255));
}

// A correct amount box's change redraws the pupil's side of its primary, from the pupil's amounts.
TEST_F(QuizWindow, ChangeOfACorrectAmountBoxRedrawsItsPrimaryFromThePupilsAmount)
{
    showWindow();
    // Row 40 of the second bar sets the pupil's second amount to 129. Each primary square and the
    // mix are blackened, then a text change in that primary's correct box repaints the square from
    // the pupil's amount, not from the 7 typed, and repaints the mix as 255, 129, 255.
    pressBar(ui().image("Image10"), 40);
    const std::array correctBoxes{ui().edit("Edit4"), ui().edit("Edit5"), ui().edit("Edit6")};
    const std::array squares{ui().image("Image2"), ui().image("Image3"), ui().image("Image4")};
    for (int primary = 1; primary <= 3; ++primary) {
        squares.at(primary - 1)->canvas().fillRect({0, 0, 73, 73}, kBlack);
        ui().image("Image5")->canvas().fillRect({0, 0, 225, 225}, kBlack);
        correctBoxes.at(primary - 1)->setText("7");
        EXPECT_EQ(colour(squares.at(primary - 1)), pureColor(primary, primary == 2 ? 129 : 255));
        EXPECT_EQ(mix(), rgbColor(255, 129, 255));
    }
}

// Only a hand-edited file holds such values.
TEST_F(QuizWindow, StoredColourBeyondTwentyFourBitsIsAskedWithItsLowBits)
{
    // 0x7F123456 is asked as 0x123456 and answered as 86, 52, 18; −1 is asked as white.
    questionColors.setEntry(1, 0x7F123456);
    questionColors.setEntry(2, -1);
    showWindow();
    askQuestion(1);
    EXPECT_EQ(question(), 0x123456u);
    answer();
    EXPECT_EQ(correctAmounts(), (QStringList{"86", "52", "18"}));
    askQuestion(2);
    EXPECT_EQ(question(), kWhite);
}
