/*
 * Exercises the ColorBunkaiForm window end to end. A BMP fixture is written to a temporary folder
 * and opened through Button1 while DialogScript chooses the file, and presses on Image1 move a
 * selection outline. Button2 (分解) copies the 298 × 298 region around the centre into Image2 and
 * starts Timer1's sweep into three channel copies; Button3 (合成) sweeps them back. Most tests call
 * Timer1Timer directly and read the shared animation state, so their expected counts are ticks,
 * not time; the form and its timer persist from test to test.
 */
#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "decompose/Colorbunkai.h"
#include "decompose/ColorDecomposition.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The ticks one full split or merge takes; runAnimation stops at twice this, so a timer that never
// stops cannot hang a test.
constexpr int kTicksPerAnimation = 597;

class DecompositionWindow : public ::testing::Test {
protected:
    void SetUp() override { showWindow(); }

    static void showWindow()
    {
        showExposed(ColorBunkaiForm);
    }

    static FormControls ui() { return FormControls(ColorBunkaiForm); }
    static Bitmap& picture() { return ui().image("Image1")->canvas(); }
    static Bitmap& decomposition() { return ui().image("Image2")->canvas(); }
    static const DecompositionAnimation& animation() { return TColorBunkaiForm::animationState(); }

    // A picture whose every pixel has its own colour, saved as a BMP; the bitmap it loads as.
    QString savedFixture(const QString& name)
    {
        // The picture is written through QImage and mirrored into fixture, so expected pixels are
        // known without reading the file back; each call replaces fixture.
        QImage image(400, 350, QImage::Format_RGB32);
        fixture = Bitmap(400, 350);
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 400; ++x) {
                // Masking wraps each channel: x = 40 gives red (40 × 7 + 1) & 0xFF = 281 & 0xFF =
                // 25.
                const int r = (x * 7 + 1) & 0xFF, g = (y * 5 + 2) & 0xFF, b = (x + y + 3) & 0xFF;
                image.setPixel(x, y, qRgb(r, g, b));
                fixture.setPixel(x, y, rgbColor(r, g, b));
            }
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    void open(const QString& path)
    {
        // The file must be queued before the click, because the dialog Button1 opens is answered
        // from the script's queue.
        script.thenChooseFile(path);
        QTest::mouseClick(ui().button("Button1"), Qt::LeftButton);
    }

    void loadFixture() { open(savedFixture("picture.bmp")); }

    // The fixture with the selection outlines drawn around the given centres, in order.
    Bitmap fixtureWithOutlines(std::initializer_list<QPoint> centres) const
    {
        Bitmap expected = fixture;
        for (const QPoint& centre : centres) drawSelectionOutline(expected, centre.x(), centre.y());
        return expected;
    }

    static void press(ImageArea* area, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(area, button, {}, QPoint(x, y));
    }

    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Ticks the animation as the timer would, until a tick stops the timer; returns how many it took.
    static int runAnimation()
    {
        int ticks = 0;
        // The loop ends when a tick stops Timer1, or after 2 × 597 ticks.
        while (ColorBunkaiForm->Timer1.isActive() && ticks < 2 * kTicksPerAnimation) {
            ColorBunkaiForm->Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    static ColorValue background()
    {
        // Image2's pixels outside the copies are compared with this Base palette colour.
        const QColor base = ColorBunkaiForm->palette().color(QPalette::Base);
        return rgbColor(base.red(), base.green(), base.blue());
    }

    static void expectButtons(bool split, bool merge, const char* when)
    {
        EXPECT_EQ(ui().button("Button2")->isEnabled(), split) << "分解 " << when;
        EXPECT_EQ(ui().button("Button3")->isEnabled(), merge) << "合成 " << when;
    }

    static bool samePixels(const Bitmap& a, const Bitmap& b)
    {
        // Compares the sizes, then the width × height values read from data() as one run in each
        // bitmap.
        return a.width() == b.width() && a.height() == b.height() &&
               std::equal(a.data(), a.data() + static_cast<std::size_t>(a.width()) * a.height(), b.data());
    }

    // Whether Image2's square at (3, 3) holds the selected region of the picture around the centre.
    static bool decompositionShowsRegion(const Bitmap& source, QPoint centre)
    {
        // Image2 shows the region offset by 3, so its (3, 3) is the region's (left, top); for
        // centre (150, 150) the region starts at (1, 1).
        const Rect region = selectedRegion(centre.x(), centre.y());
        for (int y = 0; y < 298; ++y)
            for (int x = 0; x < 298; ++x)
                if (decomposition().pixel(x + 3, y + 3) != source.pixel(region.left + x, region.top + y)) return false;
        return true;
    }

    QTemporaryDir folder;
    DialogScript script;
    Bitmap fixture;
};
}  // namespace

TEST_F(DecompositionWindow, LoadingShowsThePictureWithTheOutlineAroundTheStartCentre)
{
    EXPECT_TRUE(ui().image("Image2")->isHidden());
    // Image2 is 610 × 610 at (1, 1) and stays hidden until a split.
    EXPECT_EQ(ui().image("Image2")->geometry(), QRect(1, 1, 610, 610));
    loadFixture();
    EXPECT_EQ(ui().image("Image1")->size(), QSize(400, 350));
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{150, 150}})));
    // The outline inverts the colour bits under it, and with centre (150, 150) one of its corners
    // falls on (0, 0).
    EXPECT_EQ(picture().pixel(0, 0), ~fixture.pixel(0, 0) & kColorMask) << "the outline's corner";
    EXPECT_EQ(TColorBunkaiForm::selectionCentre(), QPoint(150, 150));
    expectButtons(true, false, "after a load");
    EXPECT_TRUE(script.errors.isEmpty());

    click(ui().button("Button2"));
    EXPECT_EQ(decomposition().pixel(3, 3), fixture.pixel(1, 1)) << "the region starts at (1, 1)";
    // Image2's (300, 300) is 297 pixels on from (3, 3), so it holds fixture (1 + 297, 1 + 297).
    EXPECT_EQ(decomposition().pixel(300, 300), fixture.pixel(298, 298)) << "and ends before (299, 299)";
    EXPECT_TRUE(decompositionShowsRegion(fixture, {150, 150}));
}

TEST_F(DecompositionWindow, PressesBeforeALoadDrawNothing)
{
    press(ui().image("Image1"), 200, 200);
    press(ui().image("Image1"), 300, 100, Qt::RightButton);
    EXPECT_FALSE(ui().image("Image1")->hasPicture());
    loadFixture();
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{150, 150}})));
}

// Any button moves the outline; a press at the current centre leaves it where it is, and one near
// the corner is not clamped.
TEST_F(DecompositionWindow, PressMovesTheOutline)
{
    loadFixture();
    press(ui().image("Image1"), 220, 180);
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{220, 180}})));
    EXPECT_EQ(TColorBunkaiForm::selectionCentre(), QPoint(220, 180));

    // A second press at the current centre must leave the same single outline.
    press(ui().image("Image1"), 220, 180, Qt::RightButton);
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{220, 180}})));

    // The centre (10, 10) lies nearer the edge than the region reaches, yet it is kept as pressed.
    press(ui().image("Image1"), 10, 10, Qt::MiddleButton);
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{10, 10}})));
    EXPECT_EQ(TColorBunkaiForm::selectionCentre(), QPoint(10, 10));
}

TEST_F(DecompositionWindow, SplitThenMergeGivesBackTheRegionAndWipesTheCopies)
{
    loadFixture();
    press(ui().image("Image1"), 240, 200);
    click(ui().button("Button2"));
    EXPECT_TRUE(ui().image("Image1")->isHidden());
    EXPECT_TRUE(ui().image("Image2")->isVisible());
    EXPECT_TRUE(decompositionShowsRegion(fixture, {240, 200}));
    // Both corners lie outside the copy, which covers (3, 3) to (300, 300).
    EXPECT_EQ(decomposition().pixel(0, 0), background());
    EXPECT_EQ(decomposition().pixel(609, 609), background());
    const Bitmap copied = decomposition();

    // A full split ends with animPos 4 and a full merge with animPos 299; each takes 597 ticks.
    EXPECT_EQ(runAnimation(), kTicksPerAnimation);
    EXPECT_EQ(animation().animPos, 4);
    for (auto [x, y] : {std::pair{3, 3}, {300, 300}, {150, 40}}) {
        const ColorValue c = copied.pixel(x, y);
        // The test names the 0xFF0000 byte blue and 0x0000FF red. The blue copy stays in place,
        // red sits 303 pixels to the right and green 303 down, so the copy's (3, 3) reappears at
        // (306, 3) and (3, 306).
        EXPECT_EQ(decomposition().pixel(x, y), c & 0xFF0000) << "blue stays at " << x << "," << y;
        EXPECT_EQ(decomposition().pixel(x + 303, y), c & 0x0000FF) << "red to the right";
        EXPECT_EQ(decomposition().pixel(x, y + 303), c & 0x00FF00) << "green below";
    }

    click(ui().button("Button3"));
    EXPECT_EQ(runAnimation(), kTicksPerAnimation);
    EXPECT_EQ(animation().animPos, 299);
    EXPECT_TRUE(samePixels(decomposition(), copied));
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{240, 200}}))) << "the picture itself is never split";
}

// The real timer drives the sweep: precise, 25 ms, and running on while the window is closed.
TEST_F(DecompositionWindow, TimerTicksTheSweepEvenWhileTheWindowIsClosed)
{
    loadFixture();
    EXPECT_FALSE(ColorBunkaiForm->Timer1.isActive());
    click(ui().button("Button2"));
    // The split starts Timer1; the wait below lets the event loop tick it for up to 10 s with the
    // form closed.
    EXPECT_EQ(ColorBunkaiForm->Timer1.interval(), 25);
    EXPECT_EQ(ColorBunkaiForm->Timer1.timerType(), Qt::PreciseTimer);
    ColorBunkaiForm->close();
    const int before = animation().animPos;
    QDeadlineTimer deadline(10000);
    while (animation().animPos == before && !deadline.hasExpired()) QTest::qWait(5);
    EXPECT_GT(animation().animPos, before);
    // (306, 150) lies in the red copy's first column, 303 pixels right of column 3.
    EXPECT_NE(decomposition().pixel(306, 150), background()) << "the first red column has moved out";
}

TEST_F(DecompositionWindow, ButtonsFollowTheEnablingTable)
{
    expectButtons(false, false, "at start");
    loadFixture();
    expectButtons(true, false, "after a load");
    click(ui().button("Button2"));
    expectButtons(false, true, "while splitting");
    runAnimation();
    expectButtons(false, true, "after the split");
    click(ui().button("Button3"));
    expectButtons(true, false, "while merging");

    // Closed mid-merge and opened again: 分解 is disabled, 合成 keeps its state, the merge goes on.
    ColorBunkaiForm->close();
    showWindow();
    // Reopened mid-merge, both buttons are disabled but the timer keeps running; reopened
    // mid-split, 合成 stays enabled and Image2 stays shown.
    expectButtons(false, false, "reopened during the merge");
    EXPECT_TRUE(ColorBunkaiForm->Timer1.isActive());
    runAnimation();

    loadFixture();
    click(ui().button("Button2"));
    ColorBunkaiForm->close();
    showWindow();
    expectButtons(false, true, "reopened during the split");
    EXPECT_TRUE(ui().image("Image2")->isVisible());
}

// 合成 during the split and 分解 during the merge start the new direction at once; 分解 copies the
// region afresh, from where a press on Image2 has moved the unseen outline.
TEST_F(DecompositionWindow, ButtonsMidAnimationRestartTheCounters)
{
    loadFixture();
    click(ui().button("Button2"));
    // 合成 after 100 ticks restarts from animPos 300 in the RedColumns phase, whatever the split had
    // reached.
    for (int tick = 0; tick < 100; ++tick) ColorBunkaiForm->Timer1Timer();
    click(ui().button("Button3"));
    EXPECT_EQ(animation().animPos, 300);
    EXPECT_EQ(animation().animPhase, SweepPhase::RedColumns);
    EXPECT_TRUE(animation().animMerging);

    for (int tick = 0; tick < 10; ++tick) ColorBunkaiForm->Timer1Timer();
    // The press lands while Image2 is shown, yet it moves the centre and redraws the hidden
    // Image1's outline.
    press(ui().image("Image2"), 180, 170);  // Image2's own position, taken as a position on Image1
    EXPECT_TRUE(ui().image("Image1")->isHidden());
    EXPECT_TRUE(samePixels(picture(), fixtureWithOutlines({{180, 170}})));
    click(ui().button("Button2"));
    // 分解 restarts at animPos 3 with a fresh copy around (180, 170), and a full run again takes 597
    // ticks.
    EXPECT_EQ(animation().animPos, 3);
    EXPECT_EQ(animation().animPhase, SweepPhase::RedColumns);
    EXPECT_FALSE(animation().animMerging);
    EXPECT_TRUE(decompositionShowsRegion(fixture, {180, 170}));
    EXPECT_EQ(runAnimation(), kTicksPerAnimation);
}

// A new picture returns to selecting; the animation still running finishes unseen.
TEST_F(DecompositionWindow, LoadingDuringASplitShowsThePictureAndLeavesTheTimer)
{
    loadFixture();
    click(ui().button("Button2"));
    for (int tick = 0; tick < 5; ++tick) ColorBunkaiForm->Timer1Timer();
    loadFixture();
    EXPECT_TRUE(ui().image("Image1")->isVisible());
    EXPECT_TRUE(ui().image("Image2")->isHidden());
    EXPECT_TRUE(ColorBunkaiForm->Timer1.isActive());
    // The split began at animPos 3 and 5 ticks have run, giving 8; loading neither stops nor
    // resets the animation.
    EXPECT_EQ(animation().animPos, 8);
    expectButtons(true, false, "after loading during a split");
}

// A failed load shows its message and leaves the picture, its outline and the buttons as they were;
// so does a name that names no picture type, which also leaves the view unreset.
TEST_F(DecompositionWindow, FailedOrUnrecognisedLoadKeepsTheView)
{
    loadFixture();
    press(ui().image("Image1"), 200, 190);
    const Bitmap before = picture();

    const QString garbage = QDir(folder.path()).filePath("garbage.jpg");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    open(garbage);
    EXPECT_EQ(script.errors, QStringList{"JPEG エラー #53"});

    // BMP data under a .gif name is not loaded, and no second error is added.
    ASSERT_TRUE(QFile::copy(QDir(folder.path()).filePath("picture.bmp"), QDir(folder.path()).filePath("picture.gif")));
    open(QDir(folder.path()).filePath("picture.gif"));
    EXPECT_EQ(script.errors.size(), 1) << "an unrecognised name is not reported";

    EXPECT_TRUE(samePixels(picture(), before));
    EXPECT_EQ(TColorBunkaiForm::selectionCentre(), QPoint(200, 190));
    expectButtons(true, false, "after the failed loads");
    // No dialog other than the scripted file dialogs and the error box was asked for.
    EXPECT_EQ(script.unexpected, 0);
}
