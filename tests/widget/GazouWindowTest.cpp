#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "picture/Waitunit.h"
#include "picture/Gazouunit.h"
#include "picture/Mosaic.h"
#include "picture/Tint.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {
FormControls ui() { return FormControls(GazouForm); }

// Every pixel of a 256-pixel tile has its own red and green; blue changes along the diagonal.
ColorValue patternAt(int x, int y) { return rgbColor(x % 256, y % 256, (x / 2 + y) % 256); }

Bitmap patterned(int width, int height)
{
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, patternAt(x, y));
    return picture;
}

// The first pixel of the 405 × 405 square of result where expected(x, y) differs, or none.
template <typename Expected>
std::optional<QPoint> firstDifference(const Bitmap& result, Expected expected)
{
    for (int y = 0; y < 405; ++y)
        for (int x = 0; x < 405; ++x)
            if (result.pixel(x, y) != expected(x, y)) return QPoint(x, y);
    return std::nullopt;
}

std::string where(const std::optional<QPoint>& p)
{
    return p ? "first difference at (" + std::to_string(p->x()) + ", " + std::to_string(p->y()) + ")" : "";
}

class GazouWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        showExposed(GazouForm);
    }

    // Opens the picture through "開く", as a BMP file chosen in the dialog.
    void open(const Bitmap& picture)
    {
        QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const ColorValue p = picture.pixel(x, y);
                image.setPixel(x, y, qRgb(redOf(p), greenOf(p), blueOf(p)));
            }
        const QString file = QDir(folder.path()).filePath(QStringLiteral("picture%1.bmp").arg(++opened));
        ASSERT_TRUE(image.save(file, "BMP"));
        script.thenChooseFile(file);
        QTest::mouseClick(ui().button("OpenB"), Qt::LeftButton);
        ASSERT_TRUE(script.errors.isEmpty()) << script.errors.join(' ').toStdString();
        ASSERT_EQ(ui().image("Image1")->size(), QSize(picture.width(), picture.height()));
        QCoreApplication::processEvents();  // the scroll box takes in the new size
    }

    static void scrollTo(int h, int v)
    {
        ui().scrollBox("ScrollBox1")->horizontalScrollBar()->setValue(h);
        ui().scrollBox("ScrollBox1")->verticalScrollBar()->setValue(v);
        ASSERT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), h);
        ASSERT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), v);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void clickListItem(int row)
    {
        ListBox* list = ui().list("ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A drag on the picture with the left button, through the window as the pointer makes it:
    // points are in the picture's coordinates and may lie outside it.
    static void drag(QPoint from, const std::vector<QPoint>& moves, QPoint to)
    {
        QWindow* window = GazouForm->windowHandle();
        auto onWindow = [](QPoint p) { return ui().image("Image1")->mapTo(GazouForm, p); };
        QTest::mousePress(window, Qt::LeftButton, {}, onWindow(from));
        for (const QPoint& p : moves) QTest::mouseMove(window, onWindow(p));
        QTest::mouseRelease(window, Qt::LeftButton, {}, onWindow(to));
    }

    // Image2 once the mosaic of the visible square at (h, v) with n cells asked is drawn over
    // what it showed before.
    static Bitmap mosaicOver(const Bitmap& before, const Bitmap& picture, int h, int v, int n)
    {
        Bitmap expected = before;
        drawMosaic(picture, h, v, n, expected);
        return expected;
    }

    static bool image1Is(const Bitmap& picture)
    {
        const Bitmap& shown = ui().image("Image1")->canvas();
        return shown.width() == picture.width() && shown.height() == picture.height() &&
               std::equal(shown.data(), shown.data() + shown.width() * shown.height(), picture.data());
    }

    static void expectImage2(const Bitmap& expected, const char* what)
    {
        const auto difference =
            firstDifference(ui().image("Image2")->canvas(), [&](int x, int y) { return expected.pixel(x, y); });
        EXPECT_FALSE(difference) << what << ": " << where(difference);
    }

    QTemporaryDir folder;
    DialogScript script;
    int opened = 0;
};
}  // namespace

TEST_F(GazouWindow, StartsInEnlargeModeWithTheDesignedControls)
{
    EXPECT_TRUE(ui().radio("KakudaiRB")->isChecked());
    EXPECT_EQ(ui().edit("Edit1")->text(), "10");
    EXPECT_EQ(ui().upDown("UpDown1")->position(), 10);
    EXPECT_EQ(ui().upDown("UpDown1")->minimum(), 2);
    EXPECT_EQ(ui().upDown("UpDown1")->maximum(), 100);
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "出題");
    ASSERT_EQ(ui().list("ListBox1")->count(), 8);
    EXPECT_EQ(ui().list("ListBox1")->item(0)->text(), "2");
    EXPECT_EQ(ui().list("ListBox1")->item(7)->text(), "256");
    EXPECT_EQ(ui().list("ListBox1")->chosenRow(), -1);
    const QStringList tintItems{"+10", "+9", "+8", "+7", "+6", "+5", "+4", "+3", "+2", "+1", "0",
                                "-1",  "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"};
    for (QComboBox* box : {ui().combo("RCB"), ui().combo("GCB"), ui().combo("BCB")}) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        EXPECT_EQ(items, tintItems);
        EXPECT_EQ(box->currentText(), "0");
    }
    EXPECT_FALSE(ui().image("Image2")->hasPicture());
    EXPECT_FALSE(ui().image("Image3")->isVisible());
}

// The square lies right of and below the press point with the horizontal distance as its side,
// and reaches Image2 by nearest neighbour: grown into blocks, 1:1 at 405, reduced above.
TEST_F(GazouWindow, DragEnlargesTheSquareRightOfAndBelowThePressPoint)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    struct Case {
        const char* what;
        std::vector<QPoint> moves;
        QPoint release;
        int side;
    };
    const Case cases[] = {
        {"50 to the left", {{190, 100}, {170, 130}, {150, 100}}, {150, 100}, 50},
        {"50 to the right, wandering up and down", {{220, 10}, {250, 300}}, {250, 300}, 50},
        {"405: copied 1:1", {{605, 100}}, {605, 100}, 405},
        {"810 to the left, beyond the picture: every other pixel", {{0, 100}, {-610, 100}}, {-610, 100}, 810},
    };
    for (const Case& c : cases) {
        drag({200, 100}, c.moves, c.release);
        const auto difference = firstDifference(ui().image("Image2")->canvas(), [&](int x, int y) {
            return picture.pixel(200 + x * c.side / 405, 100 + y * c.side / 405) & 0xFFFFFF;
        });
        EXPECT_FALSE(difference) << c.what << ": " << where(difference);
        EXPECT_TRUE(image1Is(picture)) << c.what << ": the band is gone from the picture";
    }
}

// Through the window a release at a new point comes after a move there; sent straight to the
// picture, it can come where no move was. The band is then removed as it was last drawn, and the
// release point decides the square.
TEST_F(GazouWindow, ReleaseAwayFromTheLastMoveLeavesNoBand)
{
    const Bitmap picture = patterned(300, 300);
    open(picture);
    QTest::mousePress(ui().image("Image1"), Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(ui().image("Image1"), QPoint(80, 30));
    QTest::mouseRelease(ui().image("Image1"), Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_TRUE(image1Is(picture));
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(404, 404), picture.pixel(59, 69));
}

TEST_F(GazouWindow, PressAndReleaseAtTheSameXCopyNothing)
{
    const Bitmap picture = patterned(300, 300);
    open(picture);
    drag({100, 100}, {{130, 100}, {100, 250}}, {100, 20});
    EXPECT_FALSE(ui().image("Image2")->hasPicture()) << "Image2 stays blank";
    EXPECT_TRUE(image1Is(picture));

    drag({10, 10}, {}, {30, 10});
    const Bitmap enlarged = ui().image("Image2")->canvas();
    drag({100, 100}, {{150, 100}}, {100, 100});
    expectImage2(enlarged, "a side of 0 leaves the last enlargement");
    EXPECT_TRUE(image1Is(picture));
}

TEST_F(GazouWindow, DragDoesNothingOutsideEnlargeMode)
{
    const Bitmap picture = patterned(300, 300);
    open(picture);
    for (QRadioButton* mode : {ui().radio("MozaikuRB"), ui().radio("KaichouRB"), ui().radio("IroaiRB")}) {
        click(mode);
        const Bitmap before = ui().image("Image2")->canvas();
        drag({10, 10}, {{60, 10}}, {60, 10});
        EXPECT_TRUE(image1Is(picture)) << mode->text().toStdString();
        expectImage2(before, "no enlargement");
    }
    click(ui().radio("KakudaiRB"));
    drag({10, 10}, {{60, 10}}, {60, 10});
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(404, 404), picture.pixel(59, 59))
        << "enlarging again once back in its mode";
}

// The mosaic reads the visible square at the scroll positions; the strip no cell covers keeps
// what Image2 showed, here the last enlargement.
TEST_F(GazouWindow, MosaicOfTheVisibleSquareKeepsTheUncoveredStrip)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    drag({0, 0}, {{405, 0}}, {405, 0});
    const Bitmap enlarged = ui().image("Image2")->canvas();
    scrollTo(120, 80);

    click(ui().radio("MozaikuRB"));
    expectImage2(mosaicOver(enlarged, picture, 120, 80, 10), "mosaic N = 10");
    // Cell (0, 0) averages columns 120 … 159 and rows 80 … 119.
    EXPECT_EQ(redOf(ui().image("Image2")->canvas().pixel(0, 0)), 139);
    EXPECT_EQ(greenOf(ui().image("Image2")->canvas().pixel(39, 39)), 99);
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(402, 402), enlarged.pixel(402, 402));
}

TEST_F(GazouWindow, MosaicCountsPixelsBeyondASmallPictureAsWhite)
{
    Bitmap picture(100, 100, kBlack);
    open(picture);
    click(ui().radio("MozaikuRB"));
    const Bitmap& result = ui().image("Image2")->canvas();
    EXPECT_EQ(result.pixel(0, 0), kBlack);
    // The cell over columns 80 … 119 is half picture, half beyond it.
    EXPECT_EQ(result.pixel(80, 0), rgbColor(127, 127, 127));
    EXPECT_EQ(result.pixel(200, 200), kWhite);
}

// Every change of Edit1's text redraws, typed key by key or stepped by the up-down; text that
// is no number in 2 … 100 keeps the last valid N.
TEST_F(GazouWindow, EveryChangeOfNRedrawsTheMosaic)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    scrollTo(50, 30);
    click(ui().radio("MozaikuRB"));
    Bitmap shown = ui().image("Image2")->canvas();

    struct Step {
        Qt::Key key;
        QString text;
        int n;
    };
    const Step steps[] = {{Qt::Key_3, "3", 3},          {Qt::Key_1, "31", 31},         {Qt::Key_X, "31x", 31},
                          {Qt::Key_Backspace, "31", 31}, {Qt::Key_Backspace, "3", 3},   {Qt::Key_0, "30", 30},
                          {Qt::Key_0, "300", 30},        {Qt::Key_Backspace, "30", 30}, {Qt::Key_Up, "31", 31}};
    ui().edit("Edit1")->setFocus();
    ui().edit("Edit1")->selectAll();
    for (const Step& step : steps) {
        QTest::keyClick(ui().edit("Edit1"), step.key);
        ASSERT_EQ(ui().edit("Edit1")->text(), step.text);
        ASSERT_EQ(ui().upDown("UpDown1")->position(), step.n);
        shown = mosaicOver(shown, picture, 50, 30, step.n);
        expectImage2(shown, qPrintable("after the key giving " + step.text));
    }
    QTest::mouseClick(ui().upDown("UpDown1")->downButton(), Qt::LeftButton);
    expectImage2(mosaicOver(shown, picture, 50, 30, 30), "after the down arrow");
}

// "出題" snapshots the visible square and hides the picture; N then refines the mosaic of the
// snapshot; "戻る" shows the picture again where it was scrolled.
TEST_F(GazouWindow, QuestionModeRoundTripKeepsTheScrolledSquare)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    scrollTo(120, 80);
    click(ui().radio("MozaikuRB"));
    const Bitmap mosaic = ui().image("Image2")->canvas();

    click(ui().button("ShutudaiB"));
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "戻る");
    EXPECT_TRUE(ui().image("Image1")->isHidden());
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), 0);
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), 0);
    const auto snapshotDifference =
        firstDifference(ui().image("Image3")->canvas(), [&](int x, int y) { return picture.pixel(120 + x, 80 + y); });
    EXPECT_FALSE(snapshotDifference) << "snapshot: " << where(snapshotDifference);
    expectImage2(mosaic, "the mosaic stays as it was");

    QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
    expectImage2(mosaicOver(mosaic, picture, 120, 80, 11), "N = 11 from the snapshot");
    click(ui().radio("MozaikuRB"));
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "戻る") << "a click on the mode already chosen keeps the question";

    click(ui().button("ShutudaiB"));
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "出題");
    EXPECT_TRUE(ui().image("Image1")->isVisible());
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), 120);
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), 80);
    const Bitmap refined = ui().image("Image2")->canvas();
    QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
    expectImage2(mosaicOver(refined, picture, 120, 80, 12), "N = 12 from the picture shown again");
}

// "戻る" brings the picture back exactly where it stood, even at the far corner, where the scroll
// bars that come back with it decide the furthest position; the mosaic then reads the square
// that was snapshotted. The 400-pixel-wide picture needs its horizontal bar only because the
// vertical one narrows the view.
TEST_F(GazouWindow, ReturnFromAQuestionRestoresTheScrollPositionExactly)
{
    constexpr int far = -1;  // the furthest position the bar allows with the picture shown
    struct Case {
        QSize picture;
        int h;
        int v;
    };
    const Case cases[] = {
        {{1000, 800}, far, far},
        {{1000, 800}, 300, 200},
        {{1000, 800}, 0, 0},
        {{400, 1000}, far, far},
    };
    click(ui().radio("MozaikuRB"));
    for (const Case& c : cases) {
        const Bitmap picture = patterned(c.picture.width(), c.picture.height());
        open(picture);
        const int h = c.h == far ? ui().scrollBox("ScrollBox1")->horizontalScrollBar()->maximum() : c.h;
        const int v = c.v == far ? ui().scrollBox("ScrollBox1")->verticalScrollBar()->maximum() : c.v;
        SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()) + " at (" +
                     std::to_string(h) + ", " + std::to_string(v) + ")");
        scrollTo(h, v);
        QCoreApplication::processEvents();

        click(ui().button("ShutudaiB"));
        ASSERT_TRUE(ui().image("Image1")->isHidden());
        const Bitmap& snapshot = ui().image("Image3")->canvas();
        const auto snapshotDifference = firstDifference(snapshot, [&](int x, int y) {
            // Where the square reaches beyond the picture the snapshot holds whatever the copy left.
            const bool inside = h + x < picture.width() && v + y < picture.height();
            return inside ? picture.pixel(h + x, v + y) : snapshot.pixel(x, y);
        });
        EXPECT_FALSE(snapshotDifference) << "snapshot: " << where(snapshotDifference);
        QCoreApplication::processEvents();  // the scroll box settles with nothing to scroll

        click(ui().button("ShutudaiB"));
        EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), h);
        EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), v);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), h) << "once the scroll box has settled";
        EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), v) << "once the scroll box has settled";
        EXPECT_EQ(ui().image("Image1")->mapTo(ui().scrollBox("ScrollBox1")->viewport(), QPoint(h, v)), QPoint(0, 0))
            << "the snapshotted square starts at the top left of the view";
        const Bitmap before = ui().image("Image2")->canvas();
        QTest::mouseClick(ui().upDown("UpDown1")->upButton(), Qt::LeftButton);
        expectImage2(mosaicOver(before, picture, h, v, ui().upDown("UpDown1")->position()),
                     "the mosaic of the square shown");
    }
}

// Another mode chosen during a question leaves the picture hidden until the button is pressed;
// back in "解像度" the next press takes a new snapshot instead of returning.
TEST_F(GazouWindow, AnotherModeDuringAQuestionLeavesThePictureHidden)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    scrollTo(120, 80);
    click(ui().radio("MozaikuRB"));
    click(ui().button("ShutudaiB"));

    click(ui().radio("KaichouRB"));
    EXPECT_TRUE(ui().image("Image1")->isHidden());
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "戻る");
    click(ui().radio("MozaikuRB"));
    click(ui().button("ShutudaiB"));
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "戻る");
    EXPECT_EQ(ui().image("Image3")->canvas().pixel(0, 0), picture.pixel(0, 0))
        << "the hidden picture reads from (0, 0)";
    click(ui().button("ShutudaiB"));
    EXPECT_TRUE(ui().image("Image1")->isVisible());
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), 0);
}

TEST_F(GazouWindow, QuestionButtonOutsideMosaicModeOnlyScrollsToTheSavedPositions)
{
    open(patterned(1000, 800));
    scrollTo(50, 60);
    click(ui().button("ShutudaiB"));
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "出題");
    EXPECT_TRUE(ui().image("Image1")->isVisible());
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), 0);
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), 0);
    EXPECT_FALSE(ui().image("Image3")->hasPicture());
    EXPECT_FALSE(ui().image("Image2")->hasPicture());

    scrollTo(120, 80);
    click(ui().radio("MozaikuRB"));
    click(ui().button("ShutudaiB"));
    click(ui().button("ShutudaiB"));
    click(ui().radio("IroaiRB"));
    scrollTo(300, 200);
    click(ui().button("ShutudaiB"));
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->horizontalPosition(), 120);
    EXPECT_EQ(ui().scrollBox("ScrollBox1")->verticalPosition(), 80);
}

// Levels of a picture smaller than the square: the part beyond it counts as white.
TEST_F(GazouWindow, LevelsFromTheListItemChosenByMouseOrKey)
{
    const Bitmap picture = patterned(100, 100);
    open(picture);
    click(ui().radio("KaichouRB"));
    EXPECT_FALSE(ui().image("Image2")->hasPicture()) << "choosing the mode draws nothing";

    clickListItem(0);
    auto levelled = [&](ColorValue mask) {
        return [&picture, mask](int x, int y) { return x < 100 && y < 100 ? picture.pixel(x, y) & mask : mask; };
    };
    auto difference = firstDifference(ui().image("Image2")->canvas(), levelled(0x808080));
    EXPECT_FALSE(difference) << "\"2\": " << where(difference);
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(200, 200), rgbColor(128, 128, 128));

    QTest::keyClick(ui().list("ListBox1"), Qt::Key_Down);
    difference = firstDifference(ui().image("Image2")->canvas(), levelled(0xC0C0C0));
    EXPECT_FALSE(difference) << "\"4\": " << where(difference);

    clickListItem(7);
    difference = firstDifference(ui().image("Image2")->canvas(), levelled(0xFFFFFF));
    EXPECT_FALSE(difference) << "\"256\" copies the square: " << where(difference);
}

TEST_F(GazouWindow, TintFromTheThreeBoxesWithAnUnknownTextCountingAsZero)
{
    const Bitmap picture = patterned(1000, 800);
    open(picture);
    scrollTo(30, 40);
    click(ui().radio("IroaiRB"));
    type(ui().combo("RCB")->lineEdit(), "+10");
    type(ui().combo("GCB")->lineEdit(), "+11");
    type(ui().combo("BCB")->lineEdit(), "-3");
    EXPECT_FALSE(ui().image("Image2")->hasPicture()) << "changing a box draws nothing";

    click(ui().button("IroaiB"));
    auto difference = firstDifference(ui().image("Image2")->canvas(), [&](int x, int y) {
        const ColorValue p = picture.pixel(30 + x, 40 + y);
        return rgbColor(255, greenOf(p), blueOf(p) - 3 * blueOf(p) / 10);
    });
    EXPECT_FALSE(difference) << where(difference);

    open(patterned(100, 100));
    click(ui().button("IroaiB"));
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(200, 200), rgbColor(255, 255, 179))
        << "the tint of white beyond the picture";
}

TEST_F(GazouWindow, LevelsAndTintRunOnlyInTheirOwnModes)
{
    open(patterned(300, 300));
    clickListItem(2);
    EXPECT_EQ(ui().list("ListBox1")->chosenRow(), 2) << "the item is chosen all the same";
    click(ui().button("IroaiB"));
    click(ui().radio("KaichouRB"));
    click(ui().button("IroaiB"));
    EXPECT_FALSE(ui().image("Image2")->hasPicture());
    click(ui().radio("IroaiRB"));
    clickListItem(3);
    EXPECT_FALSE(ui().image("Image2")->hasPicture());
}

namespace {
// What the wait window went through, and whether Image2 already held the result at each step.
class WaitFormWatch : public QObject {
public:
    explicit WaitFormWatch(ColorValue result) : result_(result) { WaitForm->installEventFilter(this); }
    ~WaitFormWatch() override { WaitForm->removeEventFilter(this); }

    std::vector<std::pair<QEvent::Type, bool>> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Paint || type == QEvent::Hide)
            seen.emplace_back(
                type, ui().image("Image2")->hasPicture() && ui().image("Image2")->canvas().pixel(0, 0) == result_);
        return false;
    }

private:
    ColorValue result_;
};
}  // namespace

// The wait window is shown and painted before the work and hidden once the result is there.
TEST_F(GazouWindow, WaitWindowIsOnScreenWhileLevelsAndTintWork)
{
    open(Bitmap(50, 50, rgbColor(200, 100, 50)));
    const std::pair<const char*, std::function<void()>> runs[] = {
        {"levels \"2\"",
         [] {
             click(ui().radio("KaichouRB"));
             clickListItem(0);
         }},
        {"tint -10",
         [] {
             click(ui().radio("IroaiRB"));
             type(ui().combo("RCB")->lineEdit(), "-10");
             click(ui().button("IroaiB"));
         }},
    };
    const ColorValue results[] = {rgbColor(128, 0, 0), rgbColor(0, 100, 50)};
    for (int i = 0; i < 2; ++i) {
        WaitFormWatch watch(results[i]);
        runs[i].second();
        const std::vector<std::pair<QEvent::Type, bool>> expected = {
            {QEvent::Show, false}, {QEvent::Paint, false}, {QEvent::Hide, true}};
        EXPECT_EQ(watch.seen, expected) << runs[i].first;
        EXPECT_FALSE(WaitForm->isVisible()) << runs[i].first;
    }
}

TEST_F(GazouWindow, OpeningAPictureChangesNothingElse)
{
    open(patterned(1000, 800));
    click(ui().radio("MozaikuRB"));
    click(ui().button("ShutudaiB"));
    const Bitmap mosaic = ui().image("Image2")->canvas();
    const Bitmap snapshot = ui().image("Image3")->canvas();

    const Bitmap next = patterned(200, 150);
    open(next);
    EXPECT_TRUE(image1Is(next));
    EXPECT_TRUE(ui().image("Image1")->isHidden());
    EXPECT_EQ(ui().button("ShutudaiB")->text(), "戻る");
    expectImage2(mosaic, "Image2");
    EXPECT_TRUE(std::equal(snapshot.data(), snapshot.data() + 405 * 405, ui().image("Image3")->canvas().data()));

    script.thenCancel();
    click(ui().button("OpenB"));
    EXPECT_TRUE(image1Is(next));
    EXPECT_EQ(script.unexpected, 0);
}

// A click on the right-hand view shows its colour with the picture's pixel it shows, and goes
// when another mode is chosen.
TEST_F(GazouWindow, NumbersOfAClickNameThePicturesPixelAndGoWithTheMode)
{
    const Bitmap picture = patterned(300, 300);
    open(picture);
    QTest::mousePress(ui().image("Image1"), Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(ui().image("Image1"), QPoint(60, 30));
    QTest::mouseRelease(ui().image("Image1"), Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseClick(ui().image("Image2"), Qt::LeftButton, {}, QPoint(404, 404));
    const auto report = [] { return QString::fromStdString(GazouForm->numbersReport()); };
    EXPECT_TRUE(report().contains("右の画面でクリックした場所  x = 404, y = 404\n  開いた画像では  x = 59, y = 69\n"))
        << report().toStdString();

    click(ui().radio("MozaikuRB"));
    EXPECT_FALSE(report().contains("クリックした場所  x")) << report().toStdString();
    scrollTo(0, 0);
    QTest::mouseClick(ui().image("Image2"), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_TRUE(report().contains("  開いた画像では  x = 10, y = 20\n")) << report().toStdString();
    QTest::mouseClick(ui().image("Image2"), Qt::LeftButton, {}, QPoint(350, 20));
    EXPECT_TRUE(report().contains("クリックした場所  x = 350, y = 20"));
    EXPECT_FALSE(report().contains("開いた画像では")) << "beyond the picture's right edge";
}
