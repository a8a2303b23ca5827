/*
 * Drives the icon editor window through simulated mouse clicks, key presses and scripted dialogs,
 * and checks the drawing in both of its image areas: the 10-pixel cell grid in Image1 and the
 * one-pixel-per-cell preview in Image3. Most tests use the IconWindow fixture, which shows and
 * opens the window with red on the left brush and blue on the right, and keeps a temporary folder
 * and a DialogScript that answers the window's file, colour and error dialogs in the order they
 * were queued. The IconWindowOpening tests instead run the window's own execute() loop and act
 * from a zero-delay timer inside it. Every test shares one IconForm, so each leaves no mouse
 * button held when it finishes.
 */
#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileIo.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "icon/Iconunit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string_view>
#include <sys/resource.h>
#include <tuple>
#include <vector>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(IconForm); }

// The values keep red in the lowest byte and blue in the highest, as kRed and kBlue show, and
// choosing ImageRed or ImageBlu must give exactly these values.
constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kBlue = 0xFF0000;
constexpr ColorValue kGreen = 0x008000;
constexpr ColorValue kOffPalette = 0x123456;
// No colour value has it: a cell whose view interior and preview pixel disagree reads as this.
constexpr ColorValue kMixedCell = 0xFF000000;

// Looks a palette square up by its object name; the result is null when no child has that name.
ImageArea* square(std::string_view name) { return IconForm->findChild<ImageArea*>(QString::fromLatin1(name)); }
Bitmap& view() { return ui().image("Image1")->canvas(); }
Bitmap& preview() { return ui().image("Image3")->canvas(); }

// The colour of cell (c, r) when its preview pixel and every pixel of its view interior show it.
ColorValue cell(int column, int row)
{
    // The preview holds one pixel per cell, so the cell's column and row index it directly.
    const ColorValue color = preview().pixel(column, row);
    const Rect interior = iconCellInterior(column, row);
    for (int y = interior.top; y < interior.bottom; ++y)
        for (int x = interior.left; x < interior.right; ++x)
            if (view().pixel(x, y) != color) return kMixedCell;
    return color;
}

// Stops at the first cell that differs, so a mixed cell also makes this false.
bool allCellsAre(ColorValue color)
{
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column)
            if (cell(column, row) != color) return false;
    return true;
}

// Copies width × height values starting at data(), so two drawings compare as plain vectors.
std::vector<ColorValue> pixelsOf(const Bitmap& bitmap)
{
    return {bitmap.data(), bitmap.data() + bitmap.width() * bitmap.height()};
}

// The drawing as both image areas hold it.
std::vector<ColorValue> drawing()
{
    // View pixels come first and preview pixels after them, so equal vectors mean that neither
    // area changed.
    std::vector<ColorValue> both = pixelsOf(view());
    const std::vector<ColorValue> model = pixelsOf(preview());
    both.insert(both.end(), model.begin(), model.end());
    return both;
}

// Both swatches are read at the same point, (48, 23), and the creation test checks corner (0, 0)
// as well, so a swatch has to be filled throughout.
ColorValue leftSwatch() { return ui().image("LeftCImage")->canvas().pixel(48, 23); }
ColorValue rightSwatch() { return ui().image("RightCImage")->canvas().pixel(48, 23); }

void press(Qt::MouseButton button, int x, int y) { QTest::mousePress(ui().image("Image1"), button, {}, QPoint(x, y)); }
void moveTo(int x, int y) { QTest::mouseMove(ui().image("Image1"), QPoint(x, y)); }
void release(Qt::MouseButton button, int x, int y)
{
    QTest::mouseRelease(ui().image("Image1"), button, {}, QPoint(x, y));
}
// Presses and releases at the centre of a cell: column 3, row 4 gives (35, 45), well inside the
// grid lines at 30/40 and 40/50.
void paintCell(Qt::MouseButton button, int column, int row)
{
    press(button, 10 * column + 5, 10 * row + 5);
    release(button, 10 * column + 5, 10 * row + 5);
}
void choosePalette(std::string_view name, Qt::MouseButton button) { QTest::mouseClick(square(name), button); }
void clickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The marker makes a missing or unreadable file compare unequal to any expected content, so it
// cannot pass as an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Encoding the preview gives the bytes a save is expected to write, so the preview is the drawing
// a file is made from.
QByteArray savedFromDrawing()
{
    const std::vector<std::uint8_t> bytes = encodeIconFile(preview());
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// The window as the launcher leaves it: shown and opened, so the grid is drawn and every cell white.
class IconWindow : public ::testing::Test {
protected:
    // Each test starts from the same brushes, red on the left and blue on the right, so that
    // painted cells can be checked against kRed and kBlue.
    void SetUp() override
    {
        showExposed(IconForm);
        IconForm->FormActivate();
        choosePalette("ImageRed", Qt::LeftButton);
        choosePalette("ImageBlu", Qt::RightButton);
    }

    // Dialog answers are whole paths inside the temporary folder, so nothing is written outside
    // it.
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList filesInFolder() const
    {
        // Only files are listed, hidden ones included, so a temporary file left beside a saved one
        // would show; subfolders such as a.b are left out.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void save(const QString& name)
    {
        // The answer is queued before the click because the click opens the save dialog, and the
        // script answers dialogs in order.
        script.thenChooseFile(path(name));
        clickButton(ui().button("HozonB"));
    }
    void open(const QString& name)
    {
        script.thenChooseFile(path(name));
        clickButton(ui().button("OpenB"));
    }

    QTemporaryDir folder;
    DialogScript script;
};
}  // namespace

TEST(IconWindowCreation, FillsThePaletteAndBlackAndWhiteSwatchesAndLeavesTheDrawingBlank)
{
    // Reading corner (0, 0) and the far corner (23, 23) shows each square is filled throughout
    // with its palette colour.
    for (const PaletteSquare& entry : kIconPalette) {
        Bitmap& colors = square(entry.controlName)->canvas();
        EXPECT_EQ(colors.pixel(0, 0), entry.color) << entry.controlName;
        EXPECT_EQ(colors.pixel(23, 23), entry.color) << entry.controlName;
    }
    EXPECT_EQ(ui().image("LeftCImage")->canvas().pixel(0, 0), kBlack);
    EXPECT_EQ(leftSwatch(), kBlack);
    EXPECT_EQ(ui().image("RightCImage")->canvas().pixel(0, 0), kWhite);
    EXPECT_EQ(rightSwatch(), kWhite);
    // Neither image area has a picture before the window is opened, so only FormActivate draws the
    // grid.
    EXPECT_FALSE(ui().image("Image1")->hasPicture());
    EXPECT_FALSE(ui().image("Image3")->hasPicture());
}

TEST_F(IconWindow, ClearingWhitensEveryCellAndRedrawsTheGrid)
{
    // Cells (1, 2) and (31, 31) cover both the first brush and the last cell, so the clearing has
    // to reach the far corner.
    paintCell(Qt::LeftButton, 1, 2);
    paintCell(Qt::RightButton, 31, 31);
    clickButton(ui().button("ClearB"));

    EXPECT_TRUE(allCellsAre(kWhite));
    // Grid lines fall on every multiple of 10 from 0 to 320 along all four edges; pixel (320, 320)
    // stays white because it lies past the last line.
    for (int line = 0; line <= 320; line += 10) {
        EXPECT_EQ(view().pixel(line, 0), kIconGridColor);
        EXPECT_EQ(view().pixel(line, 319), kIconGridColor);
        EXPECT_EQ(view().pixel(0, line), kIconGridColor);
        EXPECT_EQ(view().pixel(319, line), kIconGridColor);
    }
    EXPECT_EQ(view().pixel(320, 320), kWhite);
    // Clearing touches only the drawing, so the brushes chosen in SetUp remain.
    EXPECT_EQ(leftSwatch(), kRed);
    EXPECT_EQ(rightSwatch(), kBlue);
}

TEST_F(IconWindow, PressPaintsTheCellUnderThePointerWithThatButtonsBrush)
{
    // (15, 25) lies in cell (1, 2) because 15 / 10 = 1 and 25 / 10 = 2; the four checks that
    // follow show the cell's border lines keep the grid colour.
    press(Qt::LeftButton, 15, 25);
    EXPECT_EQ(cell(1, 2), kRed);
    EXPECT_EQ(view().pixel(10, 25), kIconGridColor);
    EXPECT_EQ(view().pixel(20, 25), kIconGridColor);
    EXPECT_EQ(view().pixel(15, 20), kIconGridColor);
    EXPECT_EQ(view().pixel(15, 30), kIconGridColor);
    release(Qt::LeftButton, 15, 25);

    // A press on a grid line paints the cell right of it or below it.
    press(Qt::RightButton, 10, 0);
    // x = 10 is the line between columns 0 and 1, and the press paints column 1.
    EXPECT_EQ(cell(1, 0), kBlue);
    release(Qt::RightButton, 10, 0);
    press(Qt::LeftButton, 0, 319);
    // (0, 319) sits on the left border in the last row, so it paints cell (0, 31).
    EXPECT_EQ(cell(0, 31), kRed);
    release(Qt::LeftButton, 0, 319);

    // The last column and row of the area lie beyond the 32 cells; the middle button paints nothing.
    const std::vector<ColorValue> before = drawing();
    // x or y = 320 gives cell 32, one past the last, and a middle press has no brush; none of the
    // four may change either area.
    for (const auto& [button, x, y] : {std::tuple{Qt::LeftButton, 320, 5}, std::tuple{Qt::LeftButton, 5, 320},
                                       std::tuple{Qt::RightButton, 320, 320}, std::tuple{Qt::MiddleButton, 55, 55}}) {
        press(button, x, y);
        release(button, x, y);
    }
    EXPECT_EQ(drawing(), before);
}

TEST_F(IconWindow, DragPaintsTheCellsUnderReportedPositionsButNotOnGridLines)
{
    // Only reported positions paint: the jump from (5, 5) to (55, 5) paints cells 0 and 5 and
    // leaves the four between them white.
    press(Qt::LeftButton, 5, 5);
    moveTo(55, 5);  // a jump: the cells passed over stay white
    EXPECT_EQ(cell(5, 0), kRed);
    for (int column = 1; column <= 4; ++column) EXPECT_EQ(cell(column, 0), kWhite) << column;

    // (30, 15) lies on the vertical line x = 30 and (35, 20) on the horizontal line y = 20, so
    // neither paints a cell.
    moveTo(30, 15);
    moveTo(35, 20);
    EXPECT_EQ(cell(3, 1), kWhite);
    EXPECT_EQ(cell(2, 1), kWhite);
    EXPECT_EQ(cell(3, 2), kWhite);

    // Outside the area, with the button still held: 1 to 9 pixels off the left or top edge is
    // still cell 0; further out, or beyond the right or bottom edge, nothing is painted.
    moveTo(-5, 45);
    // -5 still counts as cell 0, but -10 and -15 lie outside the area, and so do -10 and -25 on
    // the top edge; 325 lies past the right and bottom edges.
    moveTo(-10, 65);
    moveTo(-15, 75);
    moveTo(45, -9);
    moveTo(65, -10);
    moveTo(75, -25);
    moveTo(325, 45);
    moveTo(45, 325);
    moveTo(319, 319);
    EXPECT_EQ(cell(0, 4), kRed);
    EXPECT_EQ(cell(0, 6), kWhite);
    EXPECT_EQ(cell(0, 7), kWhite);
    EXPECT_EQ(cell(4, 0), kRed);
    EXPECT_EQ(cell(6, 0), kWhite);
    EXPECT_EQ(cell(7, 0), kWhite);
    EXPECT_EQ(cell(31, 4), kWhite);
    EXPECT_EQ(cell(4, 31), kWhite);
    EXPECT_EQ(cell(31, 31), kRed);
    release(Qt::LeftButton, -30, -30);

    // The five red cells are (0, 0), (5, 0), (0, 4), (4, 0) and (31, 31); any further one means
    // some move outside the area painted.
    int painted = 0;
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column) painted += cell(column, row) == kRed;
    EXPECT_EQ(painted, 5);
}

TEST_F(IconWindow, StrokeFollowsTheLastPressAndEndsAtAnyReleaseWhateverIsStillHeld)
{
    // The right press paints (1, 0) blue and the move to (25, 5) paints (2, 0) blue, so the stroke
    // takes the brush of the latest press.
    press(Qt::LeftButton, 5, 5);
    press(Qt::RightButton, 15, 5);
    moveTo(25, 5);
    EXPECT_EQ(cell(0, 0), kRed);
    EXPECT_EQ(cell(1, 0), kBlue);
    EXPECT_EQ(cell(2, 0), kBlue);
    release(Qt::RightButton, 25, 5);
    // After the right release the left button is still down, yet (35, 5) stays white: any release
    // ends the stroke.
    moveTo(35, 5);  // the left button is still held
    EXPECT_EQ(cell(3, 0), kWhite);
    release(Qt::LeftButton, 35, 5);

    press(Qt::LeftButton, 5, 15);
    // A middle press paints nothing at (15, 15) but keeps the left stroke going, so the move to
    // (25, 15) paints red.
    press(Qt::MiddleButton, 15, 15);
    moveTo(25, 15);
    EXPECT_EQ(cell(1, 1), kWhite);
    EXPECT_EQ(cell(2, 1), kRed) << "a middle press keeps the stroke";
    release(Qt::MiddleButton, 25, 15);
    moveTo(35, 15);
    EXPECT_EQ(cell(3, 1), kWhite) << "a middle release ends it";
    release(Qt::LeftButton, 35, 15);
}

TEST_F(IconWindow, PaletteSquareSetsTheBrushOfTheButtonPressedAndNothingElse)
{
    paintCell(Qt::LeftButton, 3, 3);
    const std::vector<ColorValue> before = drawing();
    // Each square is clicked with each side button, and the other swatch is compared before and
    // after so a click cannot change both brushes.
    for (const PaletteSquare& entry : kIconPalette) {
        const ColorValue right = rightSwatch();
        choosePalette(entry.controlName, Qt::LeftButton);
        EXPECT_EQ(leftSwatch(), entry.color) << entry.controlName;
        EXPECT_EQ(ui().image("LeftCImage")->canvas().pixel(0, 0), entry.color);
        EXPECT_EQ(rightSwatch(), right);

        const ColorValue left = leftSwatch();
        choosePalette(entry.controlName, Qt::RightButton);
        EXPECT_EQ(rightSwatch(), entry.color) << entry.controlName;
        EXPECT_EQ(ui().image("RightCImage")->canvas().pixel(0, 0), entry.color);
        EXPECT_EQ(leftSwatch(), left);
    }
    // A middle click sets both brushes to the same fixed value, which the next left paint then
    // uses.
    choosePalette("ImageYel", Qt::MiddleButton);
    EXPECT_EQ(leftSwatch(), 0x000080u);
    EXPECT_EQ(rightSwatch(), 0x000080u);
    // Choosing a colour never repaints the drawing, even though cell (3, 3) was painted with a
    // brush that has since changed.
    EXPECT_EQ(drawing(), before);

    paintCell(Qt::LeftButton, 4, 4);
    EXPECT_EQ(cell(4, 4), 0x000080u);
}

TEST_F(IconWindow, ColourButtonsShareOneDialogThatOpensOnItsLastConfirmedColour)
{
    std::vector<ColorValue> openedOn;
    // Each queued answer records the colour the shared dialog opened on and then confirms the
    // given colour, or cancels when none is given.
    auto answer = [&](std::optional<ColorValue> chosen) {
        script.then([&openedOn, chosen](ModalDialog& dialog) {
            auto& colorDialog = dynamic_cast<ColorDialog&>(dialog);
            openedOn.push_back(colorDialog.color());
            if (chosen) colorDialog.setColor(*chosen);
            return chosen.has_value();
        });
    };
    answer(kOffPalette);
    clickButton(ui().button("LeftCB"));
    answer(std::nullopt);
    clickButton(ui().button("RightCB"));
    EXPECT_EQ(leftSwatch(), kOffPalette);
    EXPECT_EQ(rightSwatch(), kBlue) << "cancelling keeps the brush";

    answer(kGreen);
    clickButton(ui().button("RightCB"));
    answer(std::nullopt);
    clickButton(ui().button("LeftCB"));
    // Trace: the first opening shows black; confirming kOffPalette makes it the dialog's colour;
    // the cancelled right opening leaves it there; confirming kGreen on the right then makes the
    // last left opening show kGreen. The brush's own colour, red or blue, never shows.
    EXPECT_EQ(openedOn, (std::vector<ColorValue>{kBlack, kOffPalette, kOffPalette, kGreen}));
    EXPECT_EQ(leftSwatch(), kOffPalette);
    EXPECT_EQ(rightSwatch(), kGreen);
    EXPECT_EQ(script.pending(), 0);

    paintCell(Qt::LeftButton, 2, 2);
    EXPECT_EQ(cell(2, 2), kOffPalette);
}

TEST_F(IconWindow, SavingReplacesTheExtensionAndAnyFileOfThatNameWithoutAQuestion)
{
    // A folder with a dot in its name shows that only the file name's last suffix is replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir("a.b"));
    const std::pair<QString, QString> names[] = {{"face.bmp", "face.ico"}, {"face", "face.ico"},
                                                 {"face.ico", "face.ico"}, {"my.face.png", "my.face.ico"},
                                                 {"a.b/face", "a.b/face.ico"}};
    // Painting one more cell before each save changes the drawing, so every comparison checks the
    // newest content and an earlier file being overwritten.
    int column = 0;
    for (const auto& [chosen, written] : names) {
        paintCell(Qt::LeftButton, column++, 0);
        save(chosen);
        const QByteArray content = contentOf(path(written));
        EXPECT_EQ(content.size(), 766) << chosen.toStdString();
        EXPECT_EQ(content, savedFromDrawing()) << chosen.toStdString();
    }
    // "face", "face.bmp" and "face.ico" all write face.ico, and "my.face.png" becomes my.face.ico,
    // so only two files remain.
    EXPECT_EQ(filesInFolder(), (QStringList{"face.ico", "my.face.ico"}));
    EXPECT_EQ(QDir(path("a.b")).entryList(QDir::Files), QStringList{"face.ico"});
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
    EXPECT_EQ(script.unexpected, 0);

    // A cancelled save dialog writes nothing.
    script.thenCancel();
    clickButton(ui().button("HozonB"));
    EXPECT_EQ(filesInFolder(), (QStringList{"face.ico", "my.face.ico"}));
}

// The lower-left cell's colour is transparent and opens white; other colours come back reduced
// to the sixteen, while the drawing keeps them as chosen until it is replaced.
TEST_F(IconWindow, SavedIconOpensWithTransparentCellsWhiteAndColoursReduced)
{
    script.thenChooseColor(kOffPalette);
    clickButton(ui().button("LeftCB"));
    paintCell(Qt::LeftButton, 6, 6);
    choosePalette("ImageRed", Qt::LeftButton);
    // Cell (0, 31) is the lower-left one: painting it red makes red the transparent colour, so (5,
    // 5), also red, comes back white too.
    paintCell(Qt::LeftButton, 0, 31);
    paintCell(Qt::LeftButton, 5, 5);
    paintCell(Qt::RightButton, 7, 7);
    choosePalette("ImageWhi", Qt::RightButton);
    save("face");
    // Saving leaves the drawing as chosen; only opening the file shows the reduction to the file's
    // colours.
    EXPECT_EQ(cell(6, 6), kOffPalette);

    // Cell (8, 8) is painted after the save, so it is white again once the file is opened.
    paintCell(Qt::LeftButton, 8, 8);
    open("face.ico");
    EXPECT_EQ(cell(0, 31), kWhite);
    EXPECT_EQ(cell(5, 5), kWhite) << "the colour of the lower-left cell is transparent everywhere";
    EXPECT_EQ(cell(6, 6), kIconFileColors[nearestIconFileColor(kOffPalette)]);
    EXPECT_NE(cell(6, 6), kOffPalette);
    EXPECT_EQ(cell(7, 7), kBlue);
    EXPECT_EQ(cell(8, 8), kWhite);
    EXPECT_EQ(view().pixel(80, 85), kIconGridColor);
    // Opening a file keeps both brushes: red on the left, and the white chosen on the right before
    // saving.
    EXPECT_EQ(leftSwatch(), kRed);
    EXPECT_EQ(rightSwatch(), kWhite);
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
}

TEST_F(IconWindow, OpenDialogGetsItsTitleAndFilterEachTimeAndCancelChangesNothing)
{
    paintCell(Qt::LeftButton, 3, 3);
    const std::vector<ColorValue> before = drawing();
    for (int opening = 0; opening < 2; ++opening) {
        // Setting another title and filter before each opening checks that the window restores its
        // own every time, not just the first.
        IconForm->OpenPictureDialog1.setTitle("other");
        IconForm->OpenPictureDialog1.setFilter("other|*.x");
        script.then([](ModalDialog& dialog) {
            auto& fileDialog = dynamic_cast<FileDialog&>(dialog);
            EXPECT_EQ(fileDialog.title(), "アイコンのオープン");
            EXPECT_EQ(fileDialog.filter(), "アイコンファイル (*.ico)|*.ico;");
            return false;
        });
        clickButton(ui().button("OpenB"));
    }
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(leftSwatch(), kRed);
}

TEST_F(IconWindow, FilesThatCannotBeOpenedOrDecodedLeaveTheDrawingAsItWas)
{
    auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The cases cover a file of no bytes, one cut off after four header bytes, a BMP under an .ico
    // name and a folder named like an icon.
    write("empty.ico", {});
    write("short.ico", QByteArray("\0\0\1\0", 4));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("picture.ico"), "BMP"));
    QFile huge(path("huge.ico"));
    // huge.ico is a real 766-byte icon padded to one byte more than kLargestIconFileBytes, so it
    // can be rejected only for its size.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write(savedFromDrawing()) == 766 &&
                huge.resize(kLargestIconFileBytes + 1));
    huge.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.ico"));

    paintCell(Qt::LeftButton, 3, 3);
    const std::vector<ColorValue> before = drawing();
    const std::pair<QString, QString> cases[] = {
        {"missing.ico", "ファイル " + path("missing.ico") + " は開けません"},
        {"folder.ico", "ファイル " + path("folder.ico") + " は開けません"},
        {"empty.ico", "ストリームからの読み込みエラー"},
        {"short.ico", "ストリームからの読み込みエラー"},
        {"picture.ico", "アイコンイメージが不正です"},
        {"huge.ico", "アイコンイメージが不正です"},
    };
    for (const auto& [name, message] : cases) {
        // Errors are cleared for each file so every case has to produce exactly its own single
        // message.
        script.errors.clear();
        open(name);
        EXPECT_EQ(script.errors, QStringList{message}) << name.toStdString();
        EXPECT_EQ(drawing(), before) << name.toStdString();
    }
}

TEST_F(IconWindow, SaveFailuresAreReportedAndLeaveTheOldFileWhole)
{
    paintCell(Qt::LeftButton, 3, 3);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.ico"));
    // A missing folder and a folder named folder.ico both fail at creation and leave the folder
    // empty.
    save("missing/face");
    save("folder");
    EXPECT_EQ(script.errors, (QStringList{"ファイル " + path("missing/face.ico") + " を作成できません",
                                          "ファイル " + path("folder.ico") + " を作成できません"}));
    EXPECT_TRUE(filesInFolder().isEmpty());

    save("face");
    const QByteArray old = contentOf(path("face.ico"));
    paintCell(Qt::LeftButton, 4, 4);
    const std::vector<ColorValue> before = drawing();

    // A file size limit of 10 bytes stops the write part-way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit tiny = original;
    tiny.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tiny);
    script.errors.clear();
    save("face");
    // The limit and handler are restored straight after the save, before anything else here writes
    // a file.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(script.errors, QStringList{"ストリームへの書き込みエラー"});
    // The failed save keeps the old bytes, leaves no temporary file beside them and changes
    // nothing in the drawing.
    EXPECT_EQ(contentOf(path("face.ico")), old);
    EXPECT_EQ(filesInFolder(), QStringList{"face.ico"});
    EXPECT_EQ(drawing(), before);
}

// The launcher's opening clears the drawing; the window's own dialogs, and coming back to the
// window from elsewhere, must not.
TEST(IconWindowOpening, EachOpeningFromTheLauncherClearsTheDrawingAndNothingElseDoes)
{
    // This test has no fixture, so it keeps its own folder and script, and IconForm still holds
    // whatever earlier tests left.
    QTemporaryDir folder;
    DialogScript script;
    script.thenRunForReal();
    // execute() runs until the window closes, so the checks run from a zero-delay timer inside its
    // loop, and each lambda has to close the window to let execute() return.
    QTimer::singleShot(0, IconForm, [&] {
        EXPECT_TRUE(allCellsAre(kWhite));
        choosePalette("ImageRed", Qt::LeftButton);
        paintCell(Qt::LeftButton, 1, 2);
        script.thenChooseColor(kOffPalette);
        clickButton(ui().button("LeftCB"));
        script.thenCancel();
        clickButton(ui().button("OpenB"));
        script.thenChooseFile(QDir(folder.path()).filePath("face"));
        clickButton(ui().button("HozonB"));
        IconForm->activateWindow();
        // A WindowActivate event is sent by hand as well, so that coming back to the window is
        // delivered even where activateWindow() alone would not do it.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(IconForm, &activation);
        QApplication::processEvents();
        EXPECT_EQ(cell(1, 2), kRed);
        EXPECT_EQ(script.pending(), 0);
        IconForm->close();
    });
    IconForm->execute();

    script.thenRunForReal();
    QTimer::singleShot(0, IconForm, [] {
        EXPECT_TRUE(allCellsAre(kWhite));
        EXPECT_EQ(view().pixel(10, 25), kIconGridColor);
        // The second opening clears the cells, yet the left brush keeps the colour confirmed in
        // the first one.
        EXPECT_EQ(leftSwatch(), kOffPalette);
        EXPECT_EQ(rightSwatch(), kWhite);
        IconForm->close();
    });
    IconForm->execute();
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("face.ico")));
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
    EXPECT_EQ(script.unexpected, 0);
}

namespace {
// Keys pressed in the icon editor as a pupil presses them: to the control that has the keyboard,
// in the active window.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    // The key goes to the focused widget only when it is inside the icon window, otherwise to the
    // window itself; an ASSERT failure here returns only from this helper.
    IconForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(IconForm));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && IconForm->isAncestorOf(focused) ? focused : IconForm, key, modifiers);
}
void undoKey() { pressKey(Qt::Key_Z); }
void redoKey() { pressKey(Qt::Key_Y); }
}  // namespace

TEST_F(IconWindow, CtrlZUndoesWholeStrokesAndCtrlYOrCtrlShiftZRedoesThem)
{
    // The first stroke paints (1, 2), (2, 2) and (3, 2) red; the right paints then turn (1, 2)
    // blue and add (5, 4).
    const std::vector<ColorValue> empty = drawing();
    press(Qt::LeftButton, 15, 25);
    moveTo(25, 25);
    moveTo(35, 25);
    release(Qt::LeftButton, 35, 25);
    const std::vector<ColorValue> firstStroke = drawing();
    paintCell(Qt::RightButton, 1, 2);
    paintCell(Qt::RightButton, 5, 4);
    const std::vector<ColorValue> threeStrokes = drawing();
    const std::string numbers = IconForm->numbersReport();  // cell (5, 4), painted last
    save("face");

    // Saving is no step, so the first undo removes the last paint: (5, 4) turns white while (1, 2)
    // stays blue.
    undoKey();  // saving was no step
    EXPECT_EQ(cell(5, 4), kWhite);
    EXPECT_EQ(cell(1, 2), kBlue);
    EXPECT_NE(IconForm->numbersReport(), numbers) << "the numbers show cell (5, 4) white again";
    undoKey();
    EXPECT_EQ(drawing(), firstStroke);
    undoKey();
    EXPECT_EQ(drawing(), empty) << "the three cells of the first stroke go together";

    redoKey();
    EXPECT_EQ(drawing(), firstStroke);
    // Ctrl+Shift+Z and Ctrl+Y each redo one step, giving back both right-button paints.
    pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    redoKey();
    EXPECT_EQ(drawing(), threeStrokes);
    EXPECT_EQ(IconForm->numbersReport(), numbers);
    EXPECT_EQ(leftSwatch(), kRed);
    EXPECT_EQ(rightSwatch(), kBlue);
}

TEST_F(IconWindow, ClearingAndOpeningAreStepsAndAPressThatPaintsNothingIsNone)
{
    const std::vector<ColorValue> empty = drawing();
    paintCell(Qt::LeftButton, 1, 2);
    // Repainting (1, 2) in its own colour, a press at column 32 and a middle press change nothing,
    // so none of them adds a step.
    paintCell(Qt::LeftButton, 1, 2);
    paintCell(Qt::LeftButton, 32, 0);
    press(Qt::MiddleButton, 55, 45);
    release(Qt::MiddleButton, 55, 45);
    const std::vector<ColorValue> painted = drawing();
    save("face");

    clickButton(ui().button("ClearB"));
    undoKey();
    EXPECT_EQ(drawing(), painted);
    undoKey();
    EXPECT_EQ(drawing(), empty) << "only the first press painted something new";

    open("face.ico");
    const std::vector<ColorValue> opened = drawing();
    // Opening was a step on top of the empty drawing, so undo returns to it and redo brings the
    // opened file back.
    undoKey();
    EXPECT_EQ(drawing(), empty);
    redoKey();
    EXPECT_EQ(drawing(), opened);

    // A new step after an undo leaves nothing to redo.
    undoKey();
    // Painting after an undo drops the redo step, so the redo that follows changes nothing.
    paintCell(Qt::RightButton, 5, 4);
    const std::vector<ColorValue> newStep = drawing();
    redoKey();
    EXPECT_EQ(drawing(), newStep);
}

TEST_F(IconWindow, KeysDoNothingWhileAButtonIsHeldOnTheDrawing)
{
    paintCell(Qt::LeftButton, 1, 2);
    // The right press paints (5, 4) blue and keeps the stroke open; the undo pressed while it is
    // held is ignored.
    press(Qt::RightButton, 55, 45);
    undoKey();
    EXPECT_EQ(cell(1, 2), kRed);
    EXPECT_EQ(cell(5, 4), kBlue);
    moveTo(65, 45);
    release(Qt::RightButton, 65, 45);
    // After the release, one undo removes the whole stroke, (5, 4) and (6, 4), and leaves the
    // earlier red cell.
    undoKey();
    EXPECT_EQ(cell(1, 2), kRed);
    EXPECT_EQ(cell(5, 4), kWhite);
    EXPECT_EQ(cell(6, 4), kWhite);
}

// Each opening from the launcher clears the drawing as one more step, so Ctrl+Z brings back what
// was there when the window closed, a stroke that the closing cut short included.
TEST(IconWindowOpening, ADrawingClosedByMistakeComesBackWithCtrlZ)
{
    DialogScript script;
    std::vector<ColorValue> closed;
    script.thenRunForReal();
    QTimer::singleShot(0, IconForm, [&] {
        choosePalette("ImageRed", Qt::LeftButton);
        paintCell(Qt::LeftButton, 1, 2);
        // The press is left held when the window closes, so the stroke at (5, 4) is cut short
        // rather than released.
        press(Qt::LeftButton, 55, 45);
        closed = drawing();
        IconForm->close();
    });
    IconForm->execute();

    script.thenRunForReal();
    QTimer::singleShot(0, IconForm, [&] {
        EXPECT_TRUE(allCellsAre(kWhite));
        const std::vector<ColorValue> cleared = drawing();
        // The first undo reverses the clearing done on opening, bringing back the drawing as it
        // was at closing.
        undoKey();
        EXPECT_EQ(drawing(), closed);
        undoKey();
        EXPECT_EQ(cell(1, 2), kRed);
        EXPECT_EQ(cell(5, 4), kWhite);
        redoKey();
        redoKey();
        EXPECT_EQ(drawing(), cleared);
        // (320, 320) lies outside every cell, so this release paints nothing.
        release(Qt::LeftButton, 320, 320);  // the stroke's release, for the tests after this one
        IconForm->close();
    });
    IconForm->execute();
    EXPECT_EQ(script.unexpected, 0);
}
