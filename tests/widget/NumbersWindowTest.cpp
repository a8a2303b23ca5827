#include "DialogScript.h"
#include "FormControls.h"
#include "ShowWindow.h"
#include "app/WindowList.h"

#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "numbers/NumbersWindow.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"
#include "sound/Otounit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {
// Everything a pupil can see or use of a window, its numbers window left out: every control's
// place, visibility, text, state and value, every picture pixel for pixel, and the focus.
QStringList stateOf(PixenForm* window)
{
    QStringList state;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control == numbersWindow || numbersWindow->isAncestorOf(control)) continue;
        QString line = control->objectName() + QLatin1Char(' ') + QString::number(control->geometry().x()) + ',' +
                       QString::number(control->geometry().y()) + (control->isHidden() ? " hidden" : "") +
                       (control->isEnabled() ? "" : " disabled");
        if (auto* edit = qobject_cast<QLineEdit*>(control)) line += " text=" + edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            line += " caption=" + button->text() + (button->isChecked() ? " checked" : "");
        if (auto* upDown = qobject_cast<UpDown*>(control)) line += " position=" + QString::number(upDown->position());
        if (auto* slider = qobject_cast<QAbstractSlider*>(control))
            line += " value=" + QString::number(slider->value());
        if (auto* list = qobject_cast<ListBox*>(control)) line += " row=" + QString::number(list->chosenRow());
        if (auto* area = qobject_cast<ImageArea*>(control)) {
            const Bitmap* picture = area->picture();
            line += picture ? QStringLiteral(" picture %1x%2 ").arg(picture->width()).arg(picture->height()) : " blank";
            if (picture)
                line += QString::number(qHash(QByteArray(reinterpret_cast<const char*>(picture->data()),
                                                         qsizetype{picture->width()} * picture->height() * 4)));
        }
        state << line;
    }
    state << "focus " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    state << "window " + QString::number(window->x()) + ',' + QString::number(window->y());
    return state;
}

class NumbersWindowTest : public ::testing::Test {
protected:
    static void show(PixenForm* window)
    {
        showExposed(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // F2 pressed in the window, and the events it leads to.
    static void pressF2(QWidget* window)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && window->isAncestorOf(focused) ? focused : window, Qt::Key_F2);
        QCoreApplication::processEvents();
    }

    static QString numbers()
    {
        QCoreApplication::processEvents();
        return numbersWindow->text();
    }

    DialogScript script;
};

struct ServedWindow {
    PixenForm* window;
    const char* name;
    const char* heading;  // the numbers' first line
};

std::vector<ServedWindow> servedWindows()
{
    return {
        {ColorBunkaiForm, "ColorBunkaiForm", "画像を３原色に分解"}, {GradForm, "GradForm", "色の平面"},
        {ColorForm, "ColorForm", "色の合成クイズ"},           {MojiForm, "MojiForm", "文字のコードとデジタル化"},
        {GazouForm, "GazouForm", "画像の拡大・調整"},          {IconForm, "IconForm", "アイコンの編集"},
        {ColorSetteiForm, "ColorSetteiForm", "問題カラーの設定"}, {OtoForm, "OtoForm", "音のディジタル化"},
    };
}
}  // namespace

// Every window of the list that shows numbers is one of those above, and each of those shows them.
TEST_F(NumbersWindowTest, TheWindowListNamesTheWindowsThatShowNumbers)
{
    QStringList listed;
    for (const WindowRow& row : windowRows())
        if (row.showsNumbers) listed << QString::fromUtf8(row.name);
    QStringList tested;
    for (const ServedWindow& served : servedWindows()) tested << served.name;
    listed.sort();
    tested.sort();
    EXPECT_EQ(listed, tested);
}

// F2 opens the numbers beside its window and closes them again; the window's pixels, controls
// and focus are exactly as they were, with the numbers open and after.
TEST_F(NumbersWindowTest, F2OpensAndClosesTheNumbersAndChangesNothingInTheWindow)
{
    for (const ServedWindow& served : servedWindows()) {
        show(served.window);
        const QStringList before = stateOf(served.window);
        pressF2(served.window);
        ASSERT_TRUE(numbersWindow->isVisible()) << served.name;
        EXPECT_EQ(numbersWindow->windowTitle(), "　数値で見る");
        EXPECT_EQ(numbersWindow->owner(), served.window);
        EXPECT_TRUE(numbers().startsWith(served.heading)) << served.name << ": " << numbers().toStdString();
        EXPECT_EQ(QApplication::activeWindow(), served.window) << "the keyboard stays with " << served.name;
        EXPECT_EQ(stateOf(served.window), before) << served.name;

        pressF2(served.window);
        EXPECT_FALSE(numbersWindow->isVisible()) << served.name;
        EXPECT_EQ(stateOf(served.window), before) << served.name;
        served.window->hide();
    }
}

// The placing rule itself is the core's (NumbersPlacement); here, on a screen too narrow for any
// window and its numbers side by side, they stand at its right edge, wholly on it.
TEST_F(NumbersWindowTest, PlacedOnTheScreenBesideItsWindow)
{
    show(GradForm);
    const QRect screen = GradForm->screen()->availableGeometry();
    pressF2(GradForm);
    const QRect numbersFrame = numbersWindow->frameGeometry();
    if (screen.width() < GradForm->frameGeometry().width() + numbersFrame.width()) {
        EXPECT_EQ(numbersFrame.right(), screen.right());
    }
    EXPECT_TRUE(screen.contains(numbersFrame)) << "on a screen of " << screen.width() << " × " << screen.height();
}

// Every change shows at once: the colour under each click on the plane, the primary set by hand.
TEST_F(NumbersWindowTest, FollowsTheColourPlane)
{
    show(GradForm);
    pressF2(GradForm);
    EXPECT_FALSE(numbers().contains("クリックした場所の色")) << "nothing of a click before the first";
    QTest::mouseClick(FormControls(GradForm).image("Image1"), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_TRUE(numbers().contains("#BF9BCD")) << numbers().toStdString();
    EXPECT_TRUE(numbers().contains("10011011")) << "155 in binary";
    QTest::mouseClick(FormControls(GradForm).radio("RadioButton3"), Qt::LeftButton);
    EXPECT_TRUE(numbers().contains("手動で変える色  青  191")) << numbers().toStdString();
}

// The mix follows each step; the target's amounts appear only once the answer shows them, and go
// with the next question.
TEST_F(NumbersWindowTest, FollowsTheQuizWithoutGivingTheAnswerAway)
{
    show(ColorForm);
    pressF2(ColorForm);
    QTest::mouseClick(FormControls(ColorForm).button("Button3"), Qt::LeftButton);
    EXPECT_FALSE(numbers().contains("#FA7819")) << "question 1's colour before the answer";
    FormControls(ColorForm).upDown("UpDown1")->downButton()->click();
    EXPECT_TRUE(numbers().contains("#FEFFFF")) << numbers().toStdString();
    QTest::mouseClick(FormControls(ColorForm).button("Button2"), Qt::LeftButton);
    EXPECT_TRUE(numbers().contains("#FA7819"));
    EXPECT_TRUE(numbers().contains("距離  √71,141 = 266.72")) << numbers().toStdString();
    QTest::mouseClick(FormControls(ColorForm).button("Button4"), Qt::LeftButton);
    EXPECT_FALSE(numbers().contains("#F56496")) << "question 2's colour";
    EXPECT_FALSE(numbers().contains("#FA7819")) << "the last answer goes with the next question";
}

// Each tick of the sweep shows in the numbers.
TEST_F(NumbersWindowTest, FollowsEachTickOfTheSweep)
{
    QTemporaryDir folder;
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(qRgb(250, 120, 25));
    const QString path = QDir(folder.path()).filePath("orange.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    show(ColorBunkaiForm);
    script.thenChooseFile(path);
    QTest::mouseClick(FormControls(ColorBunkaiForm).button("Button1"), Qt::LeftButton);
    pressF2(ColorBunkaiForm);
    EXPECT_TRUE(numbers().contains("(250, 120, 25)  #FA7819"));

    QTest::mouseClick(FormControls(ColorBunkaiForm).button("Button2"), Qt::LeftButton);
    QStringList seen;
    QDeadlineTimer deadline(10000);
    while (seen.size() < 4 && !deadline.hasExpired()) {
        QTest::qWait(5);
        if (!seen.contains(numbers())) seen << numbers();
    }
    EXPECT_EQ(seen.size(), 4) << "each tick moves the sweep on in the numbers";
    EXPECT_TRUE(seen.last().contains("赤を 1 列ずつ右へ")) << seen.last().toStdString();
    ColorBunkaiForm->Timer1.stop();
}

// The typed character is coded as it is typed, and hidden while the class guesses it.
TEST_F(NumbersWindowTest, FollowsTheTypedCharacterAndHidesItDuringAQuestion)
{
    show(MojiForm);
    pressF2(MojiForm);
    FormControls(MojiForm).edit("Edit1")->setText("あ");
    EXPECT_TRUE(numbers().contains("U+3042"));
    EXPECT_TRUE(numbers().contains("82 A0"));
    QTest::mouseClick(FormControls(MojiForm).button("Button2"), Qt::LeftButton);
    EXPECT_TRUE(numbers().contains("\n  ランの長さは 5 ビット（幅 16 は 2 進数で 10000、5 桁）\n")) << numbers().toStdString();
    QTest::mouseClick(FormControls(MojiForm).button("Button5"), Qt::LeftButton);
    EXPECT_FALSE(numbers().contains("U+3042"));
    EXPECT_FALSE(numbers().contains("あ"));
}

// The cell under the pointer with no button held, as the pointer moves over the drawing.
TEST_F(NumbersWindowTest, FollowsThePointerOverTheIcon)
{
    show(IconForm);
    IconForm->FormActivate();  // as the launcher's opening does: an empty grid
    pressF2(IconForm);
    ImageArea* drawing = FormControls(IconForm).image("Image1");
    QMouseEvent hover(QEvent::MouseMove, QPointF(55, 125), drawing->mapToGlobal(QPointF(55, 125)), Qt::NoButton,
                      Qt::NoButton, {});
    QApplication::sendEvent(drawing, &hover);
    EXPECT_TRUE(numbers().contains("マウスの下のマス  列 5、行 12")) << numbers().toStdString();
    QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(15, 25));
    EXPECT_EQ(drawing->canvas().pixel(15, 25), kBlack) << "the exercise paints as ever";
    // The pointer's row coded by colour; the painted cell's row adds two pairs, and the two
    // colours their Huffman code.
    EXPECT_TRUE(numbers().contains("  行 12: (15,32)\n")) << numbers().toStdString();
    EXPECT_TRUE(numbers().contains("  組の数  34\n"));
    EXPECT_TRUE(numbers().contains("  1 画素あたり  1,024 ÷ 1,024 = 1.00 ビット\n"));
}

TEST_F(NumbersWindowTest, ItsTextIsSelectableAccessibleAndCopied)
{
    show(GradForm);
    pressF2(GradForm);
    auto* text = numbersWindow->findChild<QPlainTextEdit*>("NumbersText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(QFontInfo(text->font()).family(), "IPAGothic");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), numbers());

    QTest::mouseClick(numbersWindow->findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), numbers());
}

// Ctrl+C copies a picture of the window as shown; in an edit box with text selected it copies the
// text, as an edit box always does.
TEST_F(NumbersWindowTest, CtrlCCopiesThePictureOfTheWindowOrTheSelectedText)
{
    show(ColorForm);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(ColorForm, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), ColorForm->size() * ColorForm->devicePixelRatio());
    const QPoint mixed = QPoint(512 + 100, 32 + 100) * ColorForm->devicePixelRatio();
    EXPECT_EQ(copied.pixelColor(mixed), QColor(255, 255, 255)) << "the mixed colour as shown";

    QLineEdit* box = FormControls(ColorForm).edit("Edit1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "no text selected: the picture";
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "255");
}

// The picture saved as PNG, named by the rule icons are named by; a failed save names the file
// and leaves the old one whole.
TEST_F(NumbersWindowTest, SavesThePictureOfTheWindowAsPng)
{
    QTemporaryDir folder;
    show(GradForm);
    pressF2(GradForm);
    QPushButton* save = numbersWindow->findChild<QPushButton*>("SaveButton");
    script.thenChooseFile(QDir(folder.path()).filePath("plane.bmp"));
    QTest::mouseClick(save, Qt::LeftButton);
    const QImage saved(QDir(folder.path()).filePath("plane.png"), "PNG");
    EXPECT_EQ(saved.size(), GradForm->size() * GradForm->devicePixelRatio());
    EXPECT_TRUE(script.errors.isEmpty());

    // A file where the folder should be: no file can be made there, whoever runs the test.
    QFile notAFolder(QDir(folder.path()).filePath("notes"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString blocked = notAFolder.fileName();
    script.thenChooseFile(QDir(blocked).filePath("plane"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].contains(QDir::toNativeSeparators(QDir(blocked).filePath("plane.png"))))
        << script.errors[0].toStdString();
}

// The numbers go with their window and do not come back by themselves when it is shown again.
TEST_F(NumbersWindowTest, HidesWithItsWindowAndStaysClosedWhenItComesBack)
{
    show(GradForm);
    pressF2(GradForm);
    ASSERT_TRUE(numbersWindow->isVisible());
    GradForm->close();
    EXPECT_FALSE(numbersWindow->isVisible());
    show(GradForm);
    EXPECT_FALSE(numbersWindow->isVisible());

    show(IconForm);
    pressF2(IconForm);
    EXPECT_EQ(numbersWindow->owner(), IconForm);
    EXPECT_TRUE(numbers().startsWith("アイコンの編集"));
}

// Resized from its edges down to 280 × 240, the text fills it and the buttons keep to its bottom
// right corner; lines are never wrapped.
TEST_F(NumbersWindowTest, ResizesDownToItsLeastSizeWithTheTextFillingIt)
{
    show(GradForm);
    pressF2(GradForm);
    EXPECT_EQ(numbersWindow->size(), QSize(400, 520));
    EXPECT_EQ(numbersWindow->minimumSize(), QSize(280, 240));
    EXPECT_EQ(numbersWindow->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    for (const QSize size : {QSize(400, 520), QSize(280, 240), QSize(900, 700)}) {
        numbersWindow->resize(size);
        QCoreApplication::processEvents();
        auto* text = numbersWindow->findChild<QPlainTextEdit*>("NumbersText");
        EXPECT_EQ(text->geometry(), QRect(8, 8, size.width() - 16, size.height() - 49)) << size.width();
        EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(numbersWindow->findChild<QPushButton*>("SaveButton")->geometry(),
                  QRect(size.width() - 95, size.height() - 33, 87, 25));
        EXPECT_EQ(numbersWindow->findChild<QPushButton*>("CopyButton")->geometry(),
                  QRect(size.width() - 183, size.height() - 33, 80, 25));
    }
}

// The keys reach the numbers through the exercise, which keeps the keyboard; the size holds for
// every exercise. While the numbers are closed the keys are the exercise's again.
TEST_F(NumbersWindowTest, TextSizeStepsWithItsKeysAndTheWheelForEveryExercise)
{
    show(MojiForm);
    pressF2(MojiForm);
    auto* text = numbersWindow->findChild<QPlainTextEdit*>("NumbersText");
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : MojiForm, static_cast<Qt::Key>(key), modifiers);
    };
    struct Step {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int size;
    };
    const Step steps[] = {
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 14},
        {"Ctrl+; as a Japanese keyboard types it", Qt::Key_Semicolon, Qt::ControlModifier, 16},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 18},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 16},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 12},
        {"Ctrl+- at the smallest", Qt::Key_Minus, Qt::ControlModifier, 12},
    };
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(numbersWindow->textSize(), step.size) << step.what;
        EXPECT_EQ(text->font().pixelSize(), step.size) << step.what;
        EXPECT_EQ(QApplication::activeWindow(), MojiForm) << step.what;
    }
    for (int notch = 0; notch < 12; ++notch) {
        QWheelEvent wheel(QPointF(50, 50), text->viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(text->viewport(), &wheel);
    }
    EXPECT_EQ(numbersWindow->textSize(), 48) << "ten sizes, the largest kept";
    EXPECT_EQ(text->font().pixelSize(), 48);

    pressF2(MojiForm);
    show(IconForm);
    pressF2(IconForm);
    EXPECT_EQ(text->font().pixelSize(), 48) << "the size holds for the rest of the run";
    pressF2(IconForm);
    press(Qt::Key_0);
    EXPECT_EQ(numbersWindow->textSize(), 48) << "closed, the numbers take no key";
}

// Moved or resized beside a window, the numbers come back there at that size beside it, each
// window keeping its own place; one the screen would not hold is moved just inside it.
TEST_F(NumbersWindowTest, ComesBackWhereTheUserLeftItBesideEachWindow)
{
    show(GradForm);
    pressF2(GradForm);
    const QRect firstPlace = numbersWindow->frameGeometry();
    numbersWindow->move(20, 30);
    numbersWindow->resize(300, 260);
    const QRect left = numbersWindow->frameGeometry();
    pressF2(GradForm);
    ASSERT_FALSE(numbersWindow->isVisible());
    GradForm->move(GradForm->pos() + QPoint(10, 10));
    pressF2(GradForm);
    EXPECT_EQ(numbersWindow->frameGeometry(), left);

    GradForm->close();
    show(MojiForm);
    pressF2(MojiForm);
    EXPECT_EQ(numbersWindow->size(), QSize(400, 520)) << "another window has a place of its own";
    MojiForm->close();

    show(GradForm);
    pressF2(GradForm);
    EXPECT_EQ(numbersWindow->frameGeometry(), left);
    const QRect screen = GradForm->screen()->availableGeometry();
    numbersWindow->move(screen.right() + 100, screen.bottom() + 100);
    pressF2(GradForm);
    pressF2(GradForm);
    EXPECT_TRUE(screen.contains(numbersWindow->frameGeometry()));
    EXPECT_EQ(numbersWindow->frameGeometry().bottomRight(), screen.bottomRight());
    EXPECT_EQ(numbersWindow->frameGeometry().size(), left.size());
    EXPECT_NE(firstPlace, left);
}
