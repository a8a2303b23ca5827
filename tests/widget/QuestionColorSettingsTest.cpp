/*
 * Drives the question-colour settings window, the global ColorSetteiForm, with real mouse and key
 * events, and checks what its swatches, bars, preview and amount boxes show and what reaches the
 * global questionColors set and the Mondai.col file. The fixture saves questionColors and
 * questionFilePath before each test and restores them after, pointing the path into a temporary
 * folder so "ＯＫ" writes there. SetUp does not rebuild the window; recreateWindow does that when a
 * test needs swatches painted from a changed set. Picker dialogs are answered by steps queued on
 * the DialogScript before the click that opens them.
 */
#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "quiz/QuestionColors.h"
#include "platform/ColorDialog.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// "ＯＫ" writes Mondai.col: here into a folder of the test's own, never beside the test program.
class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals are saved because "ＯＫ" changes questionColors and some tests change
        // questionFilePath; TearDown puts them back so no later test sees this test's colours or
        // path.
        storedColors = questionColors;
        storedPath = questionFilePath;
        // Each test gets a fresh temporary folder, so a file written by one test never shows in
        // another, and a missing file means nothing was saved.
        questionFilePath = folder.filePath("Mondai.col");
    }
    void TearDown() override
    {
        questionColors = storedColors;
        questionFilePath = storedPath;
    }

    // The controls are looked up in the current global window on every call, so the helpers also
    // reach the controls of a window rebuilt by recreateWindow.
    static FormControls ui() { return FormControls(ColorSetteiForm); }

    static void showWindow()
    {
        showExposed(ColorSetteiForm);
    }

    // The window as the program builds it at start, from the set as it is now.
    static void recreateWindow()
    {
        // The new window's constructor paints the swatches from questionColors as it is at that
        // moment; that is the only time the set is read into them.
        delete ColorSetteiForm;
        ColorSetteiForm = new TColorSetteiForm;
    }

    static ImageArea* swatch(int entry)
    {
        // Swatch n is Image n for entries 1 to 8; at() throws std::out_of_range for an entry
        // outside that range instead of reading past the array.
        const std::array swatches{ui().image("Image1"), ui().image("Image2"), ui().image("Image3"),
                                  ui().image("Image4"), ui().image("Image5"), ui().image("Image6"),
                                  ui().image("Image7"), ui().image("Image8")};
        return swatches.at(entry - 1);
    }
    // Pixel (10, 10) lies inside each picture and stands for its fill colour.
    static ColorValue swatchColour(int entry) { return swatch(entry)->canvas().pixel(10, 10); }
    static ColorValue preview() { return ui().image("Image12")->canvas().pixel(10, 10); }
    // Converts the signed stored entry to a ColorValue so it can be compared with swatch pixels.
    static ColorValue storedColour(int entry) { return static_cast<ColorValue>(questionColors.entry(entry)); }
    static ColorValue builtIn(int entry) { return static_cast<ColorValue>(QuestionColorSet::builtIn().entry(entry)); }

    // Counting the non-white pixels along row 10 measures how much of a bar is filled: in these
    // tests amount 252 fills 87 columns, 255 fills 89 and 1 fills none.
    static int colouredColumns(ImageArea* bar)
    {
        int columns = 0;
        for (int x = 0; x < bar->width(); ++x) columns += bar->canvas().pixel(x, 10) != kWhite;
        return columns;
    }

    static QStringList amounts() {
        return {ui().edit("Edit1")->text(), ui().edit("Edit2")->text(), ui().edit("Edit3")->text()};
    }
    // chosenRow counts from 0, so this gives entry numbers 1 to 8, and 0 when no row is chosen, as
    // the first test expects before any click.
    static int selectedEntry()
    {
        return ui().list("ListBox1")->chosenRow() + 1;
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Clicks the centre of the item's rectangle on the list's viewport, which is where a
    // QListWidget receives mouse presses; the button parameter lets a test check that a right
    // click chooses nothing.
    static void clickListItem(int entry, Qt::MouseButton button = Qt::LeftButton)
    {
        QListWidget* list = ui().list("ListBox1");
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(entry - 1)).center());
    }
    static void typeAmount(QLineEdit* box, const QString& text)
    {
        // Selecting all first makes the typed text replace the amount rather than extend it;
        // keyClicks types key by key, so the box reports each change as it would for the teacher.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QByteArray fileText() const
    {
        // A missing file gives an empty array, which never equals a saved text.
        QFile file(questionFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QuestionColorSet storedColors;
    QString storedPath;
    // Answers, in order, the modal dialogs a click opens; the tests read errors for the messages
    // reported and unexpected for dialogs that came with no step queued.
    DialogScript script;
};

// The exact text the built-in set is written as: eight numbers, each ending in l, separated by
// single spaces.
const QByteArray kBuiltInFile = "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l";
}  // namespace

TEST_F(SettingsWindow, SwatchesComeFromTheSetWhenCreatedAndTheFirstShowingDrawsBarsAndPreview)
{
    // The swatches are painted at construction, while the bars (Image9 to Image11) and the preview
    // (Image12) have no picture until the window is first shown.
    for (int entry = 1; entry <= 8; ++entry) EXPECT_EQ(swatchColour(entry), builtIn(entry)) << entry;
    for (ImageArea* area : {ui().image("Image9"), ui().image("Image10"), ui().image("Image11"), ui().image("Image12")})
        EXPECT_FALSE(area->hasPicture());

    // Changing the set after construction shows the swatches were painted earlier: entry 2 keeps
    // its built-in colour.
    questionColors.setEntry(2, 0);
    showWindow();
    EXPECT_EQ(swatchColour(2), builtIn(2)) << "the set is painted only when the window is created";
    // At the first showing the amounts are 0, 0, 0, so no bar has a coloured column and the
    // preview is black.
    for (ImageArea* bar : {ui().image("Image9"), ui().image("Image10"), ui().image("Image11")})
        EXPECT_EQ(colouredColumns(bar), 0);
    EXPECT_EQ(preview(), kBlack);
    EXPECT_EQ(amounts(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(selectedEntry(), 0);

    // With no entry selected, 決定 must leave every swatch alone.
    click(ui().button("Button2"));
    for (int entry = 1; entry <= 8; ++entry)
        EXPECT_EQ(swatchColour(entry), builtIn(entry)) << "決定 with nothing selected";
}

// Without the preview drawn at the first showing, "決定" would copy its blank white into a
// black entry, whose amounts 0, 0, 0 raise no change.
TEST_F(SettingsWindow, DecideRightAfterSelectingABlackEntryKeepsItBlack)
{
    questionColors.setEntry(1, 0);
    recreateWindow();
    showWindow();
    clickListItem(1);
    EXPECT_EQ(selectedEntry(), 1);
    click(ui().button("Button2"));
    EXPECT_EQ(swatchColour(1), kBlack);
}

// Only a hand-edited file holds such values.
TEST_F(SettingsWindow, StoredValuesBeyondTwentyFourBitsArePaintedWithTheirLowBits)
{
    // −1 has all 32 bits set, so its low 24 bits give white; 0x7F123456 keeps 0x123456. The
    // amounts come byte by byte from the low end, 0x56 = 86, 0x34 = 52 and 0x12 = 18, so the first
    // amount is the lowest byte.
    questionColors.setEntry(2, -1);
    questionColors.setEntry(3, 0x7F123456);
    recreateWindow();
    showWindow();
    EXPECT_EQ(swatchColour(2), kWhite);
    EXPECT_EQ(swatchColour(3), 0x123456u);
    clickListItem(3);
    EXPECT_EQ(amounts(), (QStringList{"86", "52", "18"}));
}

TEST_F(SettingsWindow, SwatchClickSelectsItsEntryOpensThePickerOnItsLastColourAndLoadsTheAmounts)
{
    showWindow();
    // A swatch click selects its list row without the list's chosen signal, which the spy shows by
    // counting none.
    QSignalSpy listClicks(ui().list("ListBox1"), &ListBox::chosen);
    // The picker's first answer is a cancel (false), so swatch 3 keeps its colour, while the click
    // still loads its amounts 25, 252, 200 and its colour into the preview.
    script.then([](ModalDialog& dialog) {
        EXPECT_EQ(dynamic_cast<ColorDialog&>(dialog).color(), kBlack) << "the picker opens on black the first time";
        return false;
    });
    click(ui().image("Image3"));
    EXPECT_EQ(selectedEntry(), 3);
    EXPECT_EQ(listClicks.count(), 0);
    EXPECT_EQ(swatchColour(3), builtIn(3));
    EXPECT_EQ(amounts(), (QStringList{"25", "252", "200"}));
    EXPECT_EQ(preview(), builtIn(3));
    EXPECT_EQ(colouredColumns(ui().image("Image10")), 87);

    // This time the picker returns 1, 2, 3, which recolours swatch 3 and sets the amounts to
    // match.
    script.thenChooseColor(rgbColor(1, 2, 3));
    click(ui().image("Image3"));
    EXPECT_EQ(swatchColour(3), rgbColor(1, 2, 3));
    EXPECT_EQ(amounts(), (QStringList{"1", "2", "3"}));

    // The picker reopens on the last colour it returned, not on the colour of the swatch clicked;
    // cancelling it still loads swatch 1's amounts.
    script.then([](ModalDialog& dialog) {
        EXPECT_EQ(dynamic_cast<ColorDialog&>(dialog).color(), rgbColor(1, 2, 3)) << "not the swatch's colour";
        return false;
    });
    click(ui().image("Image1"));
    EXPECT_EQ(selectedEntry(), 1);
    EXPECT_EQ(swatchColour(1), builtIn(1));
    EXPECT_EQ(amounts(), (QStringList{"250", "120", "25"}));
    EXPECT_EQ(script.unexpected, 0);
}

TEST_F(SettingsWindow, PreviewClickActsAsSwatchEight)
{
    showWindow();
    // The cancelled picker still selects entry 8 and loads its built-in amounts 0, 0, 128; a
    // chosen colour then recolours both swatch 8 and the preview.
    script.thenCancel();
    click(ui().image("Image12"));
    EXPECT_EQ(selectedEntry(), 8);
    EXPECT_EQ(amounts(), (QStringList{"0", "0", "128"}));
    script.thenChooseColor(rgbColor(9, 9, 9));
    click(ui().image("Image12"));
    EXPECT_EQ(swatchColour(8), rgbColor(9, 9, 9));
    EXPECT_EQ(preview(), rgbColor(9, 9, 9));
}

TEST_F(SettingsWindow, BarClicksAndTypedAmountsRedrawTheirBarAndThePreview)
{
    showWindow();
    // Either mouse button sets the amount from the clicked column: column 88 of the first bar
    // gives 252, which fills 87 columns; 255 typed into the second box fills 89 columns and 1
    // typed into the third fills none.
    QTest::mouseClick(ui().image("Image9"), Qt::RightButton, {}, QPoint(88, 5));
    EXPECT_EQ(ui().edit("Edit1")->text(), "252");
    EXPECT_EQ(colouredColumns(ui().image("Image9")), 87);
    typeAmount(ui().edit("Edit2"), "255");
    EXPECT_EQ(colouredColumns(ui().image("Image10")), 89);
    typeAmount(ui().edit("Edit3"), "1");
    EXPECT_EQ(colouredColumns(ui().image("Image11")), 0);
    EXPECT_EQ(preview(), rgbColor(252, 255, 1));
    // At 255 the second bar is full, so column 88 of its bottom row has the colour.
    EXPECT_EQ(ui().image("Image10")->canvas().pixel(88, 19), 0x00FF00u);

    // Column 0 gives 0, so the first bar empties and the preview follows, while the swatches keep
    // their colours.
    QTest::mouseClick(ui().image("Image9"), Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_EQ(ui().edit("Edit1")->text(), "0");
    EXPECT_EQ(colouredColumns(ui().image("Image9")), 0);
    EXPECT_EQ(preview(), rgbColor(0, 255, 1));
    for (int entry = 1; entry <= 8; ++entry)
        EXPECT_EQ(swatchColour(entry), builtIn(entry)) << "mixing recolours no swatch";
}

TEST_F(SettingsWindow, ListSelectionShowsTheAmountsAndDecideCopiesThePreviewIntoTheSwatchOnly)
{
    showWindow();
    clickListItem(2);
    // Built-in entry 2 has amounts 150, 100, 245; typing 10 into the first box changes only the
    // preview until 決定 copies it into the swatch.
    EXPECT_EQ(amounts(), (QStringList{"150", "100", "245"}));
    typeAmount(ui().edit("Edit1"), "10");
    EXPECT_EQ(swatchColour(2), builtIn(2));
    click(ui().button("Button2"));
    EXPECT_EQ(swatchColour(2), rgbColor(10, 100, 245));
    EXPECT_EQ(amounts(), (QStringList{"10", "100", "245"}));
    EXPECT_EQ(storedColour(2), builtIn(2)) << "決定 stores nothing";

    ui().list("ListBox1")->setFocus();
    // The arrow key moves the selection to entry 3 and loads its amounts. Going back to entry 2
    // shows 10, 100, 245, so the amounts come from the recoloured swatch, not from the stored set.
    QTest::keyClick(ui().list("ListBox1"), Qt::Key_Down);
    EXPECT_EQ(selectedEntry(), 3);
    EXPECT_EQ(amounts(), (QStringList{"25", "252", "200"}));
    clickListItem(2);
    EXPECT_EQ(amounts(), (QStringList{"10", "100", "245"}));
    clickListItem(4, Qt::RightButton);
    EXPECT_EQ(selectedEntry(), 2) << "only the left button chooses an entry";
    EXPECT_EQ(amounts(), (QStringList{"10", "100", "245"}));
}

TEST_F(SettingsWindow, OkStoresTheSwatchesWritesTheFileAndCloses)
{
    showWindow();
    // Button1 ("ＯＫ") copies every swatch into questionColors, writes the file and hides the window
    // as accepted; with untouched swatches the file holds the built-in text.
    click(ui().button("Button1"));
    EXPECT_FALSE(ColorSetteiForm->isVisible());
    EXPECT_EQ(ColorSetteiForm->result(), QDialog::Accepted);
    EXPECT_EQ(fileText(), kBuiltInFile);
    EXPECT_EQ(questionColors, QuestionColorSet::builtIn());

    showWindow();
    // rgbColor(1, 0, 0) is stored as 1, so its first amount is the lowest byte, and the fifth
    // number in the file becomes 1l.
    script.thenChooseColor(rgbColor(1, 0, 0));
    click(ui().image("Image5"));
    click(ui().button("Button1"));
    EXPECT_EQ(storedColour(5), 1u);
    EXPECT_EQ(fileText(), "1669370l 16082070l 13171737l 8421504l 1l 8388736l 16711935l 8388608l");
}

TEST_F(SettingsWindow, CloseBoxKeepsTheRecolouredSwatchShownButNotStored)
{
    showWindow();
    script.thenChooseColor(rgbColor(7, 7, 7));
    click(ui().image("Image1"));
    // Closing through the close box stores nothing and writes no file, but the window is not
    // rebuilt, so its recoloured swatch shows again at the next showing, and "ＯＫ" then stores it.
    ColorSetteiForm->close();
    EXPECT_EQ(questionColors, QuestionColorSet::builtIn());
    EXPECT_FALSE(QFile::exists(questionFilePath));

    showWindow();
    EXPECT_EQ(swatchColour(1), rgbColor(7, 7, 7));
    click(ui().button("Button1"));
    EXPECT_EQ(storedColour(1), rgbColor(7, 7, 7));
}

TEST_F(SettingsWindow, WriteThatFailsIsReportedAndTheColoursStayInUse)
{
    QFile blocker(folder.filePath("not-a-folder"));  // a file where the folder would have to be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Pointing the path through a plain file makes the write fail without changing any permission.
    questionFilePath = folder.filePath("not-a-folder/Mondai.col");
    showWindow();
    script.thenChooseColor(rgbColor(7, 7, 7));
    click(ui().image("Image1"));
    click(ui().button("Button1"));
    // Exactly one error is reported and it names the path; the swatch colour is stored in
    // questionColors anyway, and the window stays open.
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors.first().contains(questionFilePath)) << script.errors.first().toStdString();
    EXPECT_EQ(storedColour(1), rgbColor(7, 7, 7));
    EXPECT_TRUE(ColorSetteiForm->isVisible()) << "the teacher can try again";
}

TEST_F(SettingsWindow, QuizAsksTheColourStoredByOkAtItsNextQuestion)
{
    // Button3 of the quiz window asks question 1, which reads entry 1 of the stored set at the
    // moment it is asked.
    ColorForm->show();
    click(FormControls(ColorForm).button("Button3"));
    EXPECT_EQ(FormControls(ColorForm).image("Image1")->canvas().pixel(10, 10), builtIn(1));

    showWindow();
    script.thenChooseColor(rgbColor(40, 50, 60));
    click(ui().image("Image1"));
    click(ui().button("Button1"));
    EXPECT_EQ(FormControls(ColorForm).image("Image1")->canvas().pixel(10, 10), builtIn(1))
        << "the question already asked stays";

    // Asking question 1 again takes the colour that "ＯＫ" stored.
    click(FormControls(ColorForm).button("Button3"));
    EXPECT_EQ(FormControls(ColorForm).image("Image1")->canvas().pixel(10, 10), rgbColor(40, 50, 60));
}
