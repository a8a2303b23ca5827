/*
 * Tests the launcher window Form1. A number typed into Edit1 and sent with Return, keypad Enter or
 * Button1 opens one exercise window, chosen by the number's tens digit. Each other button opens
 * its own window, and other keys open nothing. Each test types through typeStartKey and compares
 * the names in the fixture's DialogScript list of opened windows, clearing that list before the
 * step it checks. One test lets the window show modally for real and closes it from a zero-delay
 * timer. The last test restarts the program to check that the launcher is on screen before the
 * other windows are built.
 */
#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "app/PixenStartup.h"
#include "app/Helpunit.h"
#include "app/Pixen_main.h"
#include "platform/PixenForm.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(Form1); }

// Each test starts with Form1 shown and exposed, and with script collecting the names of the
// windows opened from it.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        showExposed(Form1);
    }

    static void typeStartKey(const QString& text)
    {
        // Cleared first, so a case never adds to the previous case's text.
        ui().edit("Edit1")->clear();
        // Typed key by key where the test keyboard has the keys; full-width digits are entered
        // as an input method would.
        bool ascii = true;
        // Any character at code 128 or above, as in the full-width "２０", sends the whole text
        // through insert instead of keystrokes.
        for (QChar c : text) ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(ui().edit("Edit1"), text);
        else
            ui().edit("Edit1")->insert(text);
    }

    DialogScript script;
};
}  // namespace

TEST_F(Launcher, StartKeyAndReturnOpensTheWindowOfItsTensDigit)
{
    struct Case {
        QString text;
        QString window;
    };
    // Worked against the table: "120" and "190" open what 20 and 90 open, while "0", "7", "100"
    // and "105" fall to ColorBunkaiForm. A leading "+" or space is accepted, but "abc", a trailing
    // space, full-width digits and the eleven-digit value also fall to ColorBunkaiForm. Tens 7 and
    // 8 open nothing, and so do negatives whose tens digit isn't 0.
    const std::vector<Case> cases = {
        {"20", "ColorForm"}, {"25", "ColorForm"}, {"120", "ColorForm"}, {"+20", "ColorForm"}, {" 20", "ColorForm"},
        {"10", "GradForm"}, {"35", "MojiForm"}, {"40", "GazouForm"}, {"59", "IconForm"},
        {"90", "ColorSetteiForm"}, {"95", "ColorSetteiForm"}, {"99", "ColorSetteiForm"}, {"190", "ColorSetteiForm"},
        {"7", "ColorBunkaiForm"}, {"0", "ColorBunkaiForm"}, {"100", "ColorBunkaiForm"}, {"105", "ColorBunkaiForm"},
        {"", "ColorBunkaiForm"}, {"abc", "ColorBunkaiForm"}, {"２０", "ColorBunkaiForm"}, {"20 ", "ColorBunkaiForm"},
        {"-5", "ColorBunkaiForm"}, {"-105", "ColorBunkaiForm"}, {"12345678901", "ColorBunkaiForm"},
        {"60", "OtoForm"}, {"65", "OtoForm"}, {"169", "OtoForm"},
        {"75", ""}, {"89", ""}, {"-20", ""}, {"-60", ""}, {"-99", ""},
    };
    for (const Case& c : cases) {
        typeStartKey(c.text);
        // Cleared after typing and before Return, so only what Return opens is compared; an empty
        // window name below means nothing may open.
        script.openedWindows.clear();
        QTest::keyClick(ui().edit("Edit1"), Qt::Key_Return);
        const QStringList expected = c.window.isEmpty() ? QStringList{} : QStringList{c.window};
        EXPECT_EQ(script.openedWindows, expected) << '"' << c.text.toStdString() << '"';
        EXPECT_EQ(ui().edit("Edit1")->text(), c.text) << "the launcher keeps the start key";
    }
}

TEST_F(Launcher, StartButtonRunsTheSameRoutineAsReturn)
{
    typeStartKey("20");
    QTest::mouseClick(ui().button("Button1"), Qt::LeftButton);
    EXPECT_EQ(script.openedWindows, QStringList{"ColorForm"});
    // With no clear in between, the keypad Enter's opening is appended to the button's, giving two
    // entries.
    QTest::keyClick(ui().edit("Edit1"), Qt::Key_Enter);
    EXPECT_EQ(script.openedWindows, (QStringList{"ColorForm", "ColorForm"}));
}

TEST_F(Launcher, KeysOtherThanReturnOpenNothing)
{
    typeStartKey("20");
    // Some of these keys edit the text or move the focus, but none may open a window.
    for (Qt::Key key : {Qt::Key_2, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Down})
        QTest::keyClick(ui().edit("Edit1"), key);
    EXPECT_TRUE(script.openedWindows.isEmpty());
}

TEST_F(Launcher, ButtonsOpenTheirWindows)
{
    const std::vector<std::pair<QPushButton*, QString>> buttons = {
        {ui().button("Button2"), "HelpForm"}, {ui().button("Button3"), "ColorBunkaiForm"},
        {ui().button("Button4"), "GradForm"}, {ui().button("Button5"), "ColorForm"},
        {ui().button("Button6"), "MojiForm"}, {ui().button("Button7"), "GazouForm"},
        {ui().button("Button8"), "IconForm"}, {ui().button("Button9"), "OtoForm"},
    };
    for (const auto& [button, window] : buttons) {
        script.openedWindows.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(script.openedWindows, QStringList{window}) << button->objectName().toStdString();
    }
}

TEST_F(Launcher, StartKeyBoxHasTheFocusAtFirst)
{
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), ui().edit("Edit1"));
}

// The real modal showing: the window is modal and on screen until it closes, then the launcher
// has the keyboard again with the start key as it was.
TEST_F(Launcher, RealModalShowingReturnsWhenTheWindowClosesAndGivesTheKeyboardBack)
{
    script.thenRunForReal();
    QWidget* shownWindow = nullptr;
    // A zero-delay timer fires from the event loop that runs while the window is shown modally, so
    // it can look at the window and close it.
    QTimer::singleShot(0, [&shownWindow] {
        shownWindow = QApplication::activeModalWidget();
        // A failed ASSERT here only leaves the lambda, so the same check is repeated after Return.
        ASSERT_NE(shownWindow, nullptr);
        EXPECT_TRUE(shownWindow->isVisible());
        shownWindow->close();
    });
    typeStartKey("10");
    QTest::keyClick(ui().edit("Edit1"), Qt::Key_Return);
    ASSERT_NE(shownWindow, nullptr);
    EXPECT_EQ(shownWindow->objectName(), "GradForm");
    EXPECT_FALSE(shownWindow->isVisible());
    EXPECT_EQ(ui().edit("Edit1")->text(), "10");
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), ui().edit("Edit1"));
}

TEST_F(Launcher, VeryLongStartKeyIsHandled)
{
    // Raised above the line edit's default length limit so the 200,001-character text is not cut
    // short.
    ui().edit("Edit1")->setMaxLength(1 << 20);
    ui().edit("Edit1")->setText(QString(200000, '7') + QChar(0x1b));
    QTest::keyClick(ui().edit("Edit1"), Qt::Key_Return);
    EXPECT_EQ(script.openedWindows, QStringList{"ColorBunkaiForm"});
}

// The launcher is on screen before the other windows are built; they follow once it has
// painted, or at once when a start key asks for one first.
TEST(StartUp, LauncherPaintsFirstAndTheOtherWindowsFollow)
{
    destroyWindows();
    startPixen();
    // Read straight after startPixen, before any event is handled.
    EXPECT_EQ(ColorForm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Keeps handling events until HelpForm exists or the wait runs out.
    QTRY_VERIFY(HelpForm != nullptr);
    EXPECT_NE(ColorSetteiForm, nullptr);

    destroyWindows();
    startPixen();
    DialogScript script;
    ui().edit("Edit1")->setText("90");
    // Called directly, with no event loop pass since startPixen, so ColorSetteiForm must be opened
    // at once.
    Form1->Button1Click();
    EXPECT_EQ(script.openedWindows, QStringList{"ColorSetteiForm"});
}
