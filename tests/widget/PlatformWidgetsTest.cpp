/*
 * Shows the program's own widgets in real windows and drives them with synthetic mouse and key
 * events, checking the signals they raise and the state they report. ImageArea is checked for a
 * white canvas made on first use and for pointer positions given relative to itself; UpDown for
 * the number it keeps in step with a bound line edit; ScrollBox for scroll positions that follow
 * its content's visibility and size; ListBox for telling a pupil's click from the program's
 * selection; the app icon for its enlarged sizes. Windows are shown through showExposed before any
 * grab or mouse event that needs them on screen.
 */
#include "ShowWindow.h"
#include "platform/AppIcon.h"
#include "platform/ImageArea.h"
#include "platform/ListBox.h"
#include "platform/ScrollBox.h"
#include "platform/UpDown.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

TEST(ImageArea, BlankUntilFirstUseThenAWhiteBitmapOfItsSize)
{
    QWidget window;
    // A known background colour, so a blank area that paints nothing can be told apart from one
    // that paints.
    window.setStyleSheet("background: rgb(10, 20, 30)");
    auto* area = new ImageArea(&window);
    area->setGeometry(5, 5, 40, 30);
    window.resize(60, 50);
    showExposed(&window);
    EXPECT_FALSE(area->hasPicture());
    EXPECT_EQ(area->grab().toImage().pixelColor(3, 3), QColor(10, 20, 30)) << "a blank area shows what is behind it";

    // Asking for the canvas creates it: a white bitmap exactly the area's 40 × 30.
    Bitmap& canvas = area->canvas();
    EXPECT_EQ(canvas.width(), 40);
    EXPECT_EQ(canvas.height(), 30);
    EXPECT_EQ(canvas.pixel(39, 29), kWhite);

    canvas.fillRect({0, 0, 10, 10}, rgbColor(64, 128, 192));
    // Lets the area repaint before grab reads it.
    QCoreApplication::processEvents();
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(64, 128, 192));
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::white));
}

TEST(ImageArea, ClearedAreaMakesANewBitmapOfItsCurrentSize)
{
    ImageArea area;
    area.resize(10, 10);
    area.canvas().setPixel(1, 1, kBlack);
    // With the picture dropped, the next canvas() builds a fresh one at the size the area has by
    // then, 100 × 80, not the old 10 × 10.
    area.clearPicture();
    area.resize(100, 80);
    EXPECT_EQ(area.canvas().width(), 100);
    EXPECT_EQ(area.canvas().pixel(1, 1), kWhite);
}

TEST(ImageArea, MouseReportsKeepComingOutsideWhileTheButtonIsHeld)
{
    QWidget window;
    window.resize(200, 200);
    auto* area = new ImageArea(&window);
    area->setGeometry(50, 50, 40, 40);
    showExposed(&window);

    QSignalSpy presses(area, &ImageArea::mousePressed);
    QSignalSpy moves(area, &ImageArea::mouseMoved);
    QSignalSpy releases(area, &ImageArea::mouseReleased);
    QWindow* screenWindow = window.windowHandle();
    // The area sits at 50,50 in the window, so window point 60,70 is 10,20 in the area; the move
    // and the release go far outside it while the button is still held.
    QTest::mousePress(screenWindow, Qt::RightButton, {}, QPoint(60, 70));
    QTest::mouseMove(screenWindow, QPoint(20, 150));
    QTest::mouseRelease(screenWindow, Qt::RightButton, {}, QPoint(180, 10));

    ASSERT_EQ(presses.size(), 1);
    // Press arguments are button, x, y; move arguments are x, y; release arguments have x and y at
    // 1 and 2 as well.
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[0][1].toInt(), 10);
    EXPECT_EQ(presses[0][2].toInt(), 20);
    ASSERT_FALSE(moves.isEmpty());
    // 20 − 50 and 150 − 50: coordinates go negative or past the area's 40 pixels rather than being
    // clamped.
    EXPECT_EQ(moves.first()[0].toInt(), -30);
    EXPECT_EQ(moves.first()[1].toInt(), 100);
    ASSERT_EQ(releases.size(), 1);
    EXPECT_EQ(releases[0][1].toInt(), 130);
    EXPECT_EQ(releases[0][2].toInt(), -40);
}

namespace {
// An UpDown limited to 0–255 and bound to a line edit; the position is set before binding, and
// binding writes it into the edit.
struct BoundUpDown {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    UpDown* upDown = new UpDown(&window);

    BoundUpDown()
    {
        upDown->setMinimum(0);
        upDown->setMaximum(255);
        upDown->setPosition(250);
        upDown->bindTo(edit);
        upDown->setGeometry(60, 0, 16, 20);
        window.show();
    }
};
}  // namespace

TEST(UpDown, PositionFollowsValidTextOnly)
{
    BoundUpDown u;
    EXPECT_EQ(u.edit->text(), "250");
    // Only 12, 255 and 0 are whole numbers within range; every other text leaves the last valid
    // position, 12, standing.
    const std::pair<QString, int> typed[] = {{"12", 12}, {"abc", 12}, {"300", 12}, {"-1", 12}, {"", 12}, {"255", 255}, {"0", 0}};
    for (const auto& [text, position] : typed) {
        u.edit->setText(text);
        EXPECT_EQ(u.upDown->position(), position) << text.toStdString();
    }
}

TEST(UpDown, ArrowsAndKeysStepAndStopAtTheLimits)
{
    BoundUpDown u;
    QSignalSpy changes(u.edit, &QLineEdit::textChanged);
    // Eight clicks from 250: five reach 255 and each changes the text, the last three do nothing.
    for (int i = 0; i < 8; ++i) QTest::mouseClick(u.upDown->upButton(), Qt::LeftButton);
    EXPECT_EQ(u.upDown->position(), 255);
    EXPECT_EQ(u.edit->text(), "255");
    EXPECT_EQ(changes.size(), 5) << "no change is raised at the limit";

    u.upDown->setPosition(1);
    // From 1, two Down presses give 0 and then stay at 0; Up works both from the edit and from the
    // UpDown itself.
    QTest::keyClick(u.edit, Qt::Key_Down);
    QTest::keyClick(u.edit, Qt::Key_Down);
    EXPECT_EQ(u.upDown->position(), 0);
    EXPECT_EQ(u.edit->text(), "0");
    QTest::keyClick(u.edit, Qt::Key_Up);
    EXPECT_EQ(u.edit->text(), "1");
    QTest::keyClick(u.upDown, Qt::Key_Up);
    EXPECT_EQ(u.edit->text(), "2");
}

TEST(UpDown, SettingTheSamePositionRaisesNothing)
{
    BoundUpDown u;
    QSignalSpy changes(u.edit, &QLineEdit::textChanged);
    u.upDown->setPosition(250);
    EXPECT_TRUE(changes.isEmpty());
    // 999 is clamped to the maximum, and the change to 255 raises a single textChanged.
    u.upDown->setPosition(999);
    EXPECT_EQ(u.upDown->position(), 255);
    EXPECT_EQ(changes.size(), 1);
}

TEST(ScrollBox, PositionsReadZeroWhileItsContentIsHidden)
{
    QWidget window;
    auto* box = new ScrollBox(&window);
    box->setGeometry(0, 0, 100, 100);
    auto* content = new QWidget;
    auto* picture = new ImageArea(content);
    picture->setGeometry(0, 0, 400, 300);
    box->setWidget(content);
    box->watchContent();
    window.resize(120, 120);
    showExposed(&window);

    // The 400 × 300 picture overflows the 100 × 100 box, so both positions can be set; hidden, the
    // picture makes them read 0.
    box->setHorizontalPosition(120);
    box->setVerticalPosition(80);
    EXPECT_EQ(box->horizontalPosition(), 120);
    EXPECT_EQ(box->verticalPosition(), 80);

    picture->hide();
    EXPECT_EQ(box->horizontalPosition(), 0);
    EXPECT_EQ(box->verticalPosition(), 0);

    picture->show();
    box->setHorizontalPosition(120);
    EXPECT_EQ(box->horizontalPosition(), 120);
    // 50 × 50 fits in the box, so the position drops to 0 without being set.
    picture->resize(50, 50);
    EXPECT_EQ(box->horizontalPosition(), 0) << "a picture that fits has nothing to scroll";
}

// Content shown again brings its scroll bars back at once: the furthest positions, which the bars
// make possible, are taken right away and kept once the box has settled.
TEST(ScrollBox, FarPositionsAreKeptRightAfterTheContentIsShownAgain)
{
    struct Case {
        QSize content;
        const char* what;
    };
    // In the third case 40 fits the height, so the vertical maximum is 0, which is why only the
    // vertical one goes through max below.
    const Case cases[] = {
        {{400, 300}, "both bars needed on their own"},
        {{95, 300}, "the vertical bar narrows the view so much that the horizontal one is needed too"},
        {{400, 40}, "a horizontal bar only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* box = new ScrollBox(&window);
        box->setGeometry(0, 0, 100, 100);
        auto* content = new QWidget;
        auto* picture = new ImageArea(content);
        picture->setGeometry(0, 0, c.content.width(), c.content.height());
        box->setWidget(content);
        box->watchContent();
        window.resize(120, 120);
        showExposed(&window);
        QCoreApplication::processEvents();
        const int h = box->horizontalScrollBar()->maximum();
        const int v = box->verticalScrollBar()->maximum();
        // Maxima are read from the bars once they have settled; the horizontal one is positive in
        // every case, the vertical one only where the height overflows.
        ASSERT_EQ(h, c.content.width() - box->viewport()->width());
        ASSERT_EQ(v, std::max(0, c.content.height() - box->viewport()->height()));

        picture->hide();
        QCoreApplication::processEvents();
        // Shown again and given its positions before any events run, while the bars may not be
        // back yet; positions are read both at once and after the events have settled the layout.
        picture->show();
        box->setHorizontalPosition(h);
        box->setVerticalPosition(v);
        EXPECT_EQ(box->horizontalPosition(), h);
        EXPECT_EQ(box->verticalPosition(), v);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->horizontalPosition(), h);
        EXPECT_EQ(box->verticalPosition(), v);
    }
}

// On a screen scaled by 2, Qt hands a widget its position rounded to whole logical pixels, while
// the position in the window keeps the half pixel: the press on the right half of pixel 100
// is still pixel 100.
TEST(ImageArea, PressOnAScaledScreenCountsForThePixelUnderThePointer)
{
    QWidget window;
    auto* area = new ImageArea(&window);
    area->setGeometry(56, 56, 257, 257);
    QSignalSpy presses(area, &ImageArea::mousePressed);
    // Local 101,51 is the rounded position; the window position 156.5 less the area's 56 is 100.5,
    // inside pixel 100, and 106.5 − 56 = 50.5, inside pixel 50.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(101, 51), QPointF(156.5, 106.5), QPointF(156.5, 106.5),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &press);
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0][1].toInt(), 100);
    EXPECT_EQ(presses[0][2].toInt(), 50);
}

TEST(ListBox, ThePupilsChoiceIsAClickAndTheProgramsIsNot)
{
    QWidget window;
    auto* list = new ListBox(&window);
    list->addItems({"2", "4", "8"});
    list->setGeometry(0, 0, 60, 80);
    window.resize(80, 100);
    showExposed(&window);
    QSignalSpy chosen(list, &ListBox::chosen);
    // Clicks land at the centre of a row's rectangle in the viewport.
    auto clickRow = [list](int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(list->viewport(), button, keys, list->visualItemRect(list->item(row)).center());
    };

    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->chosenRow(), -1) << "taking the focus chooses nothing";
    list->setCurrentRow(1);
    EXPECT_TRUE(chosen.isEmpty()) << "the program's own selection is no click";

    clickRow(2);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(list->chosenRow(), 2);
    clickRow(2);
    EXPECT_EQ(chosen.size(), 2) << "a click on the item already chosen counts too";
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_EQ(list->chosenRow(), 2) << "only the left button chooses";
    clickRow(2, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(list->chosenRow(), 2) << "Ctrl with a click does not take the choice away";
    EXPECT_EQ(chosen.size(), 3);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->chosenRow(), 2) << "nor does Ctrl with Space";
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // Pressed on row 1, released above the viewport at its right edge.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() - 1, -5));
    EXPECT_EQ(list->chosenRow(), 1);
    EXPECT_EQ(chosen.size(), 4) << "an item pressed is chosen wherever the button comes up";
    // Three rows do not fill the 80-pixel list, so near its bottom left there is no item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(2, list->viewport()->height() - 2));
    EXPECT_EQ(list->chosenRow(), 1);
    EXPECT_EQ(chosen.size(), 4) << "a click beside the items chooses nothing";
    chosen.clear();

    // From row 1 Down moves to 2 and Home to 0, each raising chosen; Up on row 0 stays put and
    // raises nothing, leaving the count at 2.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(list->chosenRow(), 2);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(chosen.size(), 2) << "a key that leaves the choice as it was is no click";
    EXPECT_EQ(list->chosenRow(), 0);
}

// Every installed size is the 16 × 16 drawing enlarged by whole pixels, in its exact colours.
TEST(AppIcon, EverySizeIsTheDrawingEnlargedByWholePixels)
{
    // The 16-pixel drawing is the reference; its colours are checked at one point in each region.
    const QImage drawing = appIconImage(16);
    EXPECT_EQ(drawing.pixel(0, 0), qRgba(0, 0, 0, 0)) << "the transparent margin";
    EXPECT_EQ(drawing.pixel(1, 1), qRgb(0x30, 0x30, 0x38)) << "the frame";
    EXPECT_EQ(drawing.pixel(2, 2), qRgb(0xFF, 0x00, 0x00)) << "red";
    EXPECT_EQ(drawing.pixel(6, 6), qRgb(0xFF, 0xFF, 0xFF)) << "white";
    EXPECT_EQ(drawing.pixel(9, 10), qRgb(0x80, 0x80, 0x80)) << "grey";
    EXPECT_EQ(drawing.pixel(13, 13), qRgb(0x00, 0x00, 0x00)) << "black";
    for (const int size : kAppIconSizes) {
        const QImage image = appIconImage(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        int wrongPixels = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                wrongPixels += image.pixel(x, y) != drawing.pixel(x * 16 / size, y * 16 / size);
        EXPECT_EQ(wrongPixels, 0) << size << " × " << size;
    }
}
