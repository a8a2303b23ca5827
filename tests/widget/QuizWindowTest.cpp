#include "DialogScript.h"

#include "app/QuestionColors.h"
#include "platform/ColorDialog.h"
#include "quiz/ColorBars.h"
#include "quiz/Colorunit.h"
#include "quiz/QuizScore.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
class QuizWindow : public ::testing::Test {
protected:
    void SetUp() override { storedColors = questionColors; }
    void TearDown() override { questionColors = storedColors; }

    static Ui::TColorForm& ui() { return ColorForm->ui; }

    static void showWindow()
    {
        ColorForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ColorForm));
    }

    static ColorValue colour(ImageArea* area, int x = 10, int y = 10) { return area->canvas().pixel(x, y); }
    static ColorValue question() { return colour(ui().Image1); }
    static ColorValue mix() { return colour(ui().Image5); }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void askQuestion(int number)
    {
        const std::array buttons{ui().Button3, ui().Button4, ui().Button5, ui().Button6,
                                 ui().Button7, ui().Button8, ui().Button9, ui().Button10};
        click(buttons.at(number - 1));
    }
    static void answer() { click(ui().Button2); }

    static void stepDown(QLineEdit* box, int times)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(box, Qt::Key_Down);
    }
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
    static QStringList correctAmounts() { return texts({ui().Edit4, ui().Edit5, ui().Edit6}); }
    static QStringList amounts() { return texts({ui().Edit1, ui().Edit2, ui().Edit3}); }

    // Rows 0 … 80 of the bar: the first coloured one, or 81 when the bar is white.
    static int barTop(ImageArea* bar)
    {
        int row = 0;
        while (row < kQuizBarHeight && colour(bar, 12, row) == kWhite) ++row;
        return row;
    }

    QuestionColorSet storedColors;
    DialogScript script;
};

const QStringList kUntouched{"255", "255", "255"};
}  // namespace

TEST_F(QuizWindow, CreationPaintsThePrimariesAndTheFirstShowingThePupilsSideOnly)
{
    EXPECT_EQ(question(), kWhite);
    EXPECT_EQ(ui().Image1->canvas().brushColor(), kWhite);
    EXPECT_EQ(colour(ui().Image2), 0x0000FFu);
    EXPECT_EQ(colour(ui().Image3), 0x00FF00u);
    EXPECT_EQ(colour(ui().Image4), 0xFF0000u);
    for (ImageArea* area : {ui().Image6, ui().Image7, ui().Image8}) EXPECT_EQ(colour(area), kWhite);
    for (ImageArea* area : {ui().Image5, ui().Image9, ui().Image10, ui().Image11, ui().Image12, ui().Image13, ui().Image14})
        EXPECT_FALSE(area->hasPicture()) << area->objectName().toStdString();

    showWindow();
    EXPECT_EQ(mix(), kWhite);
    EXPECT_EQ(barTop(ui().Image9), 0);
    EXPECT_EQ(colour(ui().Image10, 24, 80), 0x00FF00u);
    EXPECT_EQ(colour(ui().Image11, 0, 0), 0xFF0000u);
    for (ImageArea* area : {ui().Image12, ui().Image13, ui().Image14})
        EXPECT_FALSE(area->hasPicture()) << "the correct bars show the window until the first question or answer";
    EXPECT_EQ(amounts(), kUntouched);
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    for (QLineEdit* box : {ui().Edit7, ui().Edit14, ui().Edit15, ui().Edit16}) EXPECT_EQ(box->text(), "");
}

TEST_F(QuizWindow, QuestionRoundMixedWithArrowsAndBarsScoresThirteen)
{
    showWindow();
    askQuestion(1);
    EXPECT_EQ(question(), rgbColor(250, 120, 25));
    EXPECT_EQ(colour(ui().Image12), kWhite);

    stepDown(ui().Edit1, 5);
    pressBar(ui().Image10, 42);
    EXPECT_EQ(ui().Edit2->text(), "122");
    stepDown(ui().Edit2, 2);
    pressBar(ui().Image11, 72);
    stepDown(ui().Edit3, 3);
    EXPECT_EQ(amounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().Image2), pureColor(1, 250));
    EXPECT_EQ(colour(ui().Image3), pureColor(2, 120));
    EXPECT_EQ(colour(ui().Image4), pureColor(3, 25));
    EXPECT_EQ(mix(), rgbColor(250, 120, 25));
    EXPECT_EQ(barTop(ui().Image11), quizBarTop(25));

    answer();
    EXPECT_EQ(correctAmounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().Image6), pureColor(1, 250));
    EXPECT_EQ(colour(ui().Image7), pureColor(2, 120));
    EXPECT_EQ(colour(ui().Image8), pureColor(3, 25));
    EXPECT_EQ(barTop(ui().Image12), quizBarTop(250));
    EXPECT_EQ(colour(ui().Image13, 0, 80), 0x00FF00u);
    EXPECT_EQ(barTop(ui().Image14), quizBarTop(25));
    EXPECT_EQ(ui().Edit7->text(), "13");
    EXPECT_EQ(ui().Edit15->text(), "13");
    EXPECT_EQ(ui().Edit16->text(), "");
    EXPECT_FALSE(ui().Button3->isEnabled());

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
    for (int number = 1; number <= 8; ++number) questionColors.setEntry(number, static_cast<std::int32_t>(rows[number - 1].color));
    showWindow();
    const std::array boxes{ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10,
                           ui().Edit11, ui().Edit12, ui().Edit13, ui().Edit14};
    const std::array buttons{ui().Button3, ui().Button4, ui().Button5, ui().Button6,
                             ui().Button7, ui().Button8, ui().Button9, ui().Button10};
    for (int number = 1; number <= 8; ++number) {
        askQuestion(number);
        answer();
        EXPECT_EQ(boxes.at(number - 1)->text(), rows[number - 1].score) << "question " << number;
        EXPECT_FALSE(buttons.at(number - 1)->isEnabled());
    }
    EXPECT_EQ(ui().Edit15->text(), "48");
    EXPECT_EQ(ui().Edit16->text(), "");
}

TEST_F(QuizWindow, AnsweringTwiceChangesNoScoreAndNoTotal)
{
    showWindow();
    askQuestion(1);
    answer();
    EXPECT_EQ(ui().Edit7->text(), "-3");
    EXPECT_EQ(ui().Edit15->text(), "-3") << "a negative score enters the total";

    ui().Edit6->clear();
    ui().Image8->canvas().fillRect({0, 0, 73, 73}, kBlack);
    pressBar(ui().Image9, 80);
    answer();
    EXPECT_EQ(correctAmounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(colour(ui().Image8), pureColor(3, 25));
    EXPECT_EQ(ui().Edit7->text(), "-3");
    EXPECT_EQ(ui().Edit15->text(), "-3");
    EXPECT_EQ(ui().Edit16->text(), "");
}

TEST_F(QuizWindow, AnswerBeforeAnyQuestionShowsTheWhitePictureAndScoresNothing)
{
    showWindow();
    answer();
    EXPECT_EQ(correctAmounts(), kUntouched);
    EXPECT_EQ(colour(ui().Image6), 0x0000FFu);
    EXPECT_EQ(barTop(ui().Image13), 0);
    for (QLineEdit* box : {ui().Edit7, ui().Edit8, ui().Edit15, ui().Edit16}) EXPECT_EQ(box->text(), "");
    for (QPushButton* button : {ui().Button3, ui().Button10}) EXPECT_TRUE(button->isEnabled());
}

TEST_F(QuizWindow, AnotherQuestionDropsThePendingOneAndClearsTheCorrectSide)
{
    showWindow();
    answer();
    askQuestion(2);
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    for (ImageArea* area : {ui().Image6, ui().Image7, ui().Image8}) EXPECT_EQ(colour(area), kWhite);
    for (ImageArea* area : {ui().Image12, ui().Image13, ui().Image14}) EXPECT_EQ(barTop(area), kQuizBarHeight);

    pressBar(ui().Image9, 40);
    askQuestion(2);
    EXPECT_EQ(amounts(), kUntouched) << "the same button again starts the question afresh";
    EXPECT_EQ(mix(), kWhite);
    askQuestion(5);
    answer();
    EXPECT_EQ(ui().Edit11->text(), QString::number(quizScore(250 - 255, 240 - 255, 20 - 255)));
    EXPECT_EQ(ui().Edit8->text(), "");
    EXPECT_TRUE(ui().Button4->isEnabled());
    EXPECT_FALSE(ui().Button7->isEnabled());
}

TEST_F(QuizWindow, FreeQuestionScoresEightTimesUpToAHundred)
{
    showWindow();
    script.then([](ModalDialog& dialog) {
        auto& colorDialog = dynamic_cast<ColorDialog&>(dialog);
        EXPECT_EQ(colorDialog.color(), kBlack) << "the dialog opens on black the first time";
        colorDialog.setColor(kWhite);
        return true;
    });
    click(ui().Button1);
    EXPECT_EQ(question(), kWhite);
    answer();
    EXPECT_EQ(ui().Edit16->text(), "100");

    script.then([](ModalDialog& dialog) {
        EXPECT_EQ(dynamic_cast<ColorDialog&>(dialog).color(), kWhite) << "it reopens on the last colour chosen";
        return false;
    });
    click(ui().Button1);
    EXPECT_EQ(ui().Edit16->text(), "") << "a new question clears the free score";
    EXPECT_EQ(question(), kWhite);
    answer();
    EXPECT_EQ(ui().Edit16->text(), "100") << "a cancelled dialog still starts a free question";

    script.thenChooseColor(rgbColor(29, 255, 255));
    click(ui().Button1);
    answer();
    EXPECT_EQ(ui().Edit16->text(), "-8");
    script.thenChooseColor(kBlack);
    click(ui().Button1);
    answer();
    EXPECT_EQ(ui().Edit16->text(), "-112");
    EXPECT_EQ(ui().Edit15->text(), "") << "free questions leave the total alone";
    EXPECT_EQ(script.unexpected, 0);
}

TEST_F(QuizWindow, CancelledFreeQuestionAfterAScoredQuestionAsksTheSameColour)
{
    showWindow();
    askQuestion(3);
    answer();
    const QString scoreOfThree = ui().Edit9->text();
    script.thenCancel();
    click(ui().Button1);
    EXPECT_EQ(question(), rgbColor(25, 252, 200));
    EXPECT_EQ(correctAmounts(), (QStringList{"", "", ""}));
    answer();
    EXPECT_EQ(ui().Edit16->text(), QString::number(freeQuestionScore(scoreOfThree.toInt())));
    EXPECT_EQ(ui().Edit9->text(), scoreOfThree);
    EXPECT_FALSE(ui().Button5->isEnabled());
}

TEST_F(QuizWindow, ClosingKeepsThePendingQuestionScoresAndDisabledButtons)
{
    showWindow();
    askQuestion(1);
    answer();
    askQuestion(4);
    stepDown(ui().Edit1, 127);
    ColorForm->close();

    showWindow();
    EXPECT_FALSE(ui().Button3->isEnabled());
    EXPECT_EQ(ui().Edit7->text(), "-3");
    EXPECT_EQ(question(), rgbColor(128, 128, 128));
    EXPECT_EQ(amounts(), (QStringList{"128", "255", "255"}));
    EXPECT_EQ(mix(), rgbColor(128, 255, 255));
    answer();
    EXPECT_EQ(ui().Edit10->text(), QString::number(quizScore(0, 128 - 255, 128 - 255)));
    EXPECT_EQ(ui().Edit15->text(), QString::number(-3 + quizScore(0, -127, -127)));
}

TEST_F(QuizWindow, BarPressSetsTheAmountOfItsRowForAnyButtonAndIgnoresDragging)
{
    showWindow();
    const std::pair<int, const char*> rows[] = {{0, "255"}, {40, "129"}, {80, "3"}};
    for (auto [row, amount] : rows) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            pressBar(ui().Image9, 20);
            pressBar(ui().Image9, row, button);
            EXPECT_EQ(ui().Edit1->text(), amount) << "row " << row;
            EXPECT_EQ(barTop(ui().Image9), row);
        }
    }
    QTest::mousePress(ui().Image11, Qt::LeftButton, {}, QPoint(3, 40));
    QTest::mouseMove(ui().Image11, QPoint(3, 5));
    QTest::mouseRelease(ui().Image11, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(ui().Edit3->text(), "129");
    EXPECT_EQ(mix(), rgbColor(3, 255, 129));
}

TEST_F(QuizWindow, ArrowsStopAtTheLimitsAndAnUnchangedPositionRedrawsNothing)
{
    showWindow();
    ui().Image2->canvas().fillRect({0, 0, 73, 73}, kBlack);
    click(ui().UpDown1->upButton());
    EXPECT_EQ(ui().Edit1->text(), "255");
    ui().UpDown1->setPosition(255);
    EXPECT_EQ(colour(ui().Image2), kBlack) << "no change of position, no redraw";

    click(ui().UpDown1->downButton());
    EXPECT_EQ(ui().Edit1->text(), "254");
    EXPECT_EQ(colour(ui().Image2), pureColor(1, 254));

    pressBar(ui().Image9, 80);
    for (int i = 0; i < 4; ++i) click(ui().UpDown1->downButton());
    EXPECT_EQ(ui().Edit1->text(), "0");
    EXPECT_EQ(barTop(ui().Image9), kQuizBarHeight);
    EXPECT_EQ(mix(), rgbColor(0, 255, 255));
}

// A correct amount box's change redraws the pupil's side of its primary, from the pupil's amounts.
TEST_F(QuizWindow, ChangeOfACorrectAmountBoxRedrawsItsPrimaryFromThePupilsAmount)
{
    showWindow();
    pressBar(ui().Image10, 40);
    const std::array correctBoxes{ui().Edit4, ui().Edit5, ui().Edit6};
    const std::array squares{ui().Image2, ui().Image3, ui().Image4};
    for (int primary = 1; primary <= 3; ++primary) {
        squares.at(primary - 1)->canvas().fillRect({0, 0, 73, 73}, kBlack);
        ui().Image5->canvas().fillRect({0, 0, 225, 225}, kBlack);
        correctBoxes.at(primary - 1)->setText("7");
        EXPECT_EQ(colour(squares.at(primary - 1)), pureColor(primary, primary == 2 ? 129 : 255));
        EXPECT_EQ(mix(), rgbColor(255, 129, 255));
    }
}

// Only a hand-edited file holds such values.
TEST_F(QuizWindow, StoredColourBeyondTwentyFourBitsIsAskedWithItsLowBits)
{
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
