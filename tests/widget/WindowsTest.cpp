/*
 * Checks every window of the program against its design: caption, client size, place when shown,
 * build order, modality, fonts, key handling, dynamic properties, up-down bindings and icon.
 * windowCases holds the expected values for each window by hand, while formWindows and allWindows
 * take the windows from the program's window list, the launcher put in front. Since the test main
 * builds the windows anew for each test, a window shown or closed here does not carry into the
 * next test.
 */
#include "FormControls.h"
#include "DialogScript.h"

#include "app/Helpunit.h"
#include "app/Pixen_main.h"
#include "app/WindowList.h"
#include "picture/Waitunit.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "platform/UpDown.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"
#include "sound/Otounit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {
// The expected look of one window; outerSize includes the frame, so the client size is derived
// from it.
struct WindowCase {
    QWidget* window;
    const char* name;
    QString caption;
    QSize outerSize;
    std::optional<QPoint> designedPosition;  // centred on the desktop otherwise
};

// Captions are compared exactly, so full-width spaces and characters in them matter.
std::vector<WindowCase> windowCases()
{
    return {
        {Form1, "Form1", "　ＰＩＸＥＮ   ( ver.2.5  2014.5.22 )", {445, 416}, {}},
        {ColorForm, "ColorForm", "　１６７７万色をつくってみよう　（２）", {762, 430}, {}},
        {MojiForm, "MojiForm", "　文字を拡大・デジタル化してみよう", {735, 399}, {}},
        {GazouForm, "GazouForm", "　画像を拡大・調整してみよう", {961, 475}, {}},
        {ColorSetteiForm, "ColorSetteiForm", "　問題カラーの設定", {612, 212}, {}},
        {WaitForm, "WaitForm", "　Ｐｉｘｅｎ", {381, 98}, {}},
        {IconForm, "IconForm", "  アイコンを作ろう", {482, 389}, {}},
        {GradForm, "GradForm", "　１６７７万色を作ってみよう　（１）", {624, 374}, QPoint(247, 209)},
        {ColorBunkaiForm, "ColorBunkaiForm", "　画像を３原色に分解してみよう", {641, 698}, QPoint(209, 40)},
        {HelpForm, "HelpForm", "HelpForm", {645, 479}, QPoint(236, 174)},
        {OtoForm, "OtoForm", "　音をディジタル化してみよう", {788, 599}, {}},
    };
}

// Every window but the launcher.
std::vector<PixenForm*> formWindows()
{
    std::vector<PixenForm*> windows;
    // Follows windowRows, whose order the build-order test pins down.
    for (const WindowRow& row : windowRows()) windows.push_back(row.window());
    return windows;
}

std::vector<QWidget*> allWindows()
{
    // The launcher is not in the window list, so it is added first by hand.
    std::vector<QWidget*> windows{Form1};
    for (PixenForm* window : formWindows()) windows.push_back(window);
    return windows;
}
}  // namespace

TEST(Windows, EveryWindowWithItsCaptionSizeAndPlace)
{
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    for (const WindowCase& c : windowCases()) {
        ASSERT_NE(c.window, nullptr) << c.name;
        EXPECT_EQ(c.window->objectName(), c.name);
        EXPECT_EQ(c.window->windowTitle(), c.caption) << c.name;
        // The frame is taken as 8 px wide and 27 px high: Form1's 445×416 gives a client size of
        // 437×389.
        EXPECT_EQ(c.window->size(), c.outerSize - QSize(8, 27)) << c.name;
        EXPECT_FALSE(c.window->isVisible()) << c.name << " waits to be shown";

        if (c.window == Form1) continue;  // placed by the start-up, not when shown
        c.window->show();
        // Centring uses integer halves of the outer size: on a 1920×1080 desktop WaitForm's 381×98
        // gives (769, 491).
        const QPoint expected = c.designedPosition.value_or(
            QPoint((desktop.width() - c.outerSize.width()) / 2, (desktop.height() - c.outerSize.height()) / 2));
        EXPECT_EQ(c.window->pos(), expected) << c.name;
        // Hidden again so every window ends the loop as unseen as it began.
        c.window->hide();
    }
}

// The settings window paints its swatches from the question colours while it is built, so the
// window list keeps the order the program has always built its windows in.
TEST(Windows, BuiltInTheOrderTheProgramReliesOn)
{
    QStringList built;
    for (const WindowRow& row : windowRows()) {
        built << QString::fromUtf8(row.name);
        EXPECT_EQ(row.window()->objectName(), built.back());
    }
    EXPECT_EQ(built, (QStringList{"ColorForm", "MojiForm", "GazouForm", "ColorSetteiForm", "WaitForm", "IconForm",
                                  "GradForm", "ColorBunkaiForm", "HelpForm", "OtoForm"}));
}

TEST(Windows, EveryWindowTheLauncherOpensIsModalAndClosedOnlyByItsOwnMeans)
{
    DialogScript script;
    for (PixenForm* window : formWindows()) {
        script.thenRunForReal();
        // A zero-delay timer runs only once execute's modal loop is going, so it can check
        // modality from inside; Escape goes to the focused child when it belongs to the window,
        // else to the window itself.
        QTimer::singleShot(0, window, [window] {
            EXPECT_EQ(QApplication::activeModalWidget(), window);
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && window->isAncestorOf(focused) ? focused : window, Qt::Key_Escape);
            EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString() << " closed on Escape";
            // close() is what ends execute; without it the loop would never return.
            window->close();
        });
        window->execute();
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST(Windows, ControlsUseTheDesignFaceSubstitutedByIpaPGothic)
{
    Form1->show();
    GradForm->show();
    // QFontInfo reports the face actually resolved, so the family shows the substitute rather than
    // the requested name.
    const QFontInfo launcherFont(FormControls(Form1).button("Button3")->font());
    EXPECT_EQ(launcherFont.family(), "IPAPGothic");
    EXPECT_EQ(launcherFont.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(FormControls(Form1).edit("Edit1")->font()).pixelSize(), 13);
    EXPECT_EQ(QFontInfo(FormControls(GradForm).radio("RadioButton1")->font()).pixelSize(), 15);
    EXPECT_EQ(FormControls(GradForm).radio("RadioButton1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(Windows, QtDialogsSpeakJapanese)
{
    // Passes only when a Japanese translation of Qt's own dialog strings is loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
}

TEST(Windows, ReturnClicksTheFocusedButtonAndNoOtherButton)
{
    GradForm->show();
    // Waiting for activation makes sure the key clicks below reach a focused widget in this
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(GradForm));
    FormControls(GradForm).trackBar("TrackBar1")->setFocus();
    // Return on a control that is not a button must leave the window open.
    QTest::keyClick(FormControls(GradForm).trackBar("TrackBar1"), Qt::Key_Return);
    EXPECT_TRUE(GradForm->isVisible()) << "Return away from a button pressed \"閉じる\"";
    FormControls(GradForm).button("Button1")->setFocus();
    // With Button1 focused, Return clicks it, and that click is what hides GradForm.
    QTest::keyClick(FormControls(GradForm).button("Button1"), Qt::Key_Return);
    EXPECT_FALSE(GradForm->isVisible());

    DialogScript script;
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    FormControls(Form1).button("Button8")->setFocus();
    QTest::keyClick(FormControls(Form1).button("Button8"), Qt::Key_Return);
    // The script records windows opened through it, so this shows Return on Button8 opened exactly
    // IconForm.
    EXPECT_EQ(script.openedWindows, QStringList{"IconForm"});
}

// What a form says through dynamic properties only works when the name is one the form set-up
// knows, and an up-down only works bound to its box: a slip in a .ui file would otherwise do
// nothing, silently.
TEST(Windows, FormsUseOnlyKnownPropertiesAndBindEveryUpDown)
{
    // Every name a form may set as a dynamic property; any other name is reported with its window
    // and object.
    const QSet<QByteArray> known{"pixelFontHeight", "fontBold", "textColor", "associate", "centredOnDesktop",
                                 "designedPosition"};
    for (QWidget* window : allWindows()) {
        QList<QObject*> objects{window};
        objects += window->findChildren<QObject*>();
        for (QObject* object : objects)
            for (const QByteArray& name : object->dynamicPropertyNames()) {
                if (name.startsWith("_q_")) continue;  // Qt's own
                EXPECT_TRUE(known.contains(name)) << window->objectName().toStdString() << "."
                                                  << object->objectName().toStdString() << ": " << name.toStdString();
            }
        // An up-down is correct only with a bound box named by its associate property and showing
        // its position as text.
        for (UpDown* upDown : window->findChildren<UpDown*>()) {
            ASSERT_NE(upDown->boundEdit(), nullptr) << upDown->objectName().toStdString();
            EXPECT_EQ(upDown->boundEdit()->objectName(), upDown->property("associate").toString());
            EXPECT_EQ(upDown->boundEdit()->text(), QString::number(upDown->position()));
        }
    }
}

TEST(Windows, WindowsShowTheProgramsOwnIcon)
{
    for (QWidget* window : allWindows()) {
        // The icon is rendered at 32×32 so that single pixels can be checked: a red one inside, a
        // transparent one at the corner.
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull()) << window->objectName().toStdString();
        EXPECT_EQ(icon.pixelColor(6, 6), QColor(255, 0, 0)) << "the red corner of the mosaic";
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "a transparent margin";
    }
}
