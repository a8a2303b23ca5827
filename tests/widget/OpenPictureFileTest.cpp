/*
 * Tests OpenPictureFile, which asks through an OpenPictureDialog for a file and loads it into an
 * ImageArea, returning Cancelled, Loaded or NotRecognised or throwing PlatformError with a
 * message. The fixture places the area in a scroll box, writes pictures into a temporary folder
 * and, before each call, queues on a DialogScript the file the dialog should report as chosen.
 * Patterned pictures give each pixel a colour derived from its place, so a flipped or shifted load
 * shows in the compared pixels. Hand-built BMP bytes cover variants Qt's writer never produces.
 * After each failure the tests check that the picture loaded before is still shown, size and
 * pixels alike.
 */
#include "DialogScript.h"
#include "ShowWindow.h"

#include "picturefiles/OpenPictureFile.h"
#include "platform/FileDialogs.h"
#include "platform/ImageArea.h"
#include "platform/PlatformError.h"
#include "platform/ScrollBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A source picture area in its scroll box, as the two picture windows have it.
class PictureWindow : public ::testing::Test {
protected:
    // The area starts at 613 × 613 inside the scroll box's content widget; the loading tests
    // expect it to take the loaded picture's size instead.
    void SetUp() override
    {
        window.resize(640, 640);
        box->setGeometry(8, 40, 617, 617);
        auto* content = new QWidget;
        area = new ImageArea(content);
        area->setGeometry(0, 0, 613, 613);
        box->setWidget(content);
        box->watchContent();
        showExposed(&window);
    }

    // Joins a name, which may contain subfolders, to the temporary folder.
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A picture whose every pixel has its own colour, so a moved pixel shows.
    static QImage patterned(int width, int height)
    {
        // Pixel (x, y) gets red x % 256, green y % 256 and blue (x + y) % 256; for (517, 333) that
        // is (5, 77, 82).
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        return image;
    }

    QString saved(const QString& name, const QImage& image, const char* format) const
    {
        const QString file = path(name);
        // Makes any parent folders first, so names such as "pictures.bmp/cat.jpg" can be written.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // EXPECT rather than ASSERT, so the path is still returned and the test goes on after a
        // failed save.
        EXPECT_TRUE(image.save(file, format)) << name.toStdString();
        return file;
    }

    PictureOpenResult open(const QString& file)
    {
        // The choice must be queued before the call, since OpenPictureFile asks the dialog itself.
        script.thenChooseFile(file);
        return OpenPictureFile(dialog, *area);
    }

    QWidget window;
    // Created with window as parent, which needs window declared above it; window then deletes the
    // box when it is destroyed.
    ScrollBox* box = new ScrollBox(&window);
    ImageArea* area = nullptr;
    OpenPictureDialog dialog{&window};
    QTemporaryDir folder;
    DialogScript script;
};
}  // namespace

TEST_F(PictureWindow, DialogIsSetUpAndACancelChangesNothing)
{
    QString title;
    QString filter;
    // Returning false from the step stands for the user cancelling the dialog.
    script.then([&](ModalDialog& asked) {
        auto& fileDialog = dynamic_cast<FileDialog&>(asked);
        title = fileDialog.title();
        filter = fileDialog.filter();
        return false;
    });
    EXPECT_EQ(OpenPictureFile(dialog, *area), PictureOpenResult::Cancelled);
    EXPECT_EQ(title, "画像ファイルのオープン");
    EXPECT_EQ(filter, "画像ファイル (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG|PNG画像 (*.png)|*.PNG");
    EXPECT_FALSE(area->hasPicture());
}

TEST_F(PictureWindow, BmpIsLoadedPixelForPixelAndTheAreaTakesItsSize)
{
    const QImage image = patterned(1000, 800);
    EXPECT_EQ(open(saved("big.bmp", image, "BMP")), PictureOpenResult::Loaded);
    const Bitmap& picture = area->canvas();
    // A 1000 × 800 picture, larger than the 613 × 613 area, makes the area grow to exactly the
    // picture's size.
    ASSERT_EQ(area->size(), QSize(1000, 800));
    ASSERT_EQ(picture.width(), 1000);
    for (auto [x, y] : {std::pair{0, 0}, {999, 0}, {0, 799}, {999, 799}, {517, 333}})
        EXPECT_EQ(picture.pixel(x, y), rgbColor(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))));
    // Reads one past the right or the bottom edge are expected to give 0xFFFFFFFF.
    EXPECT_EQ(picture.pixel(1000, 0), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(0, 800), 0xFFFFFFFFu);
    // Lets the scroll box take in the area's new size before it is scrolled; 200 and 100 then lie
    // within its range.
    QCoreApplication::processEvents();
    box->setHorizontalPosition(200);
    box->setVerticalPosition(100);
    EXPECT_EQ(box->horizontalPosition(), 200) << "the scroll box scrolls over a larger picture";
    EXPECT_EQ(box->verticalPosition(), 100);
    EXPECT_EQ(dialog.fileName(), path("big.bmp")) << "the dialog reopens at the last choice";
}

TEST_F(PictureWindow, JpegIsLoadedAsABitmapOfItsSizeWhateverTheCaseOfTheName)
{
    const QImage image = patterned(100, 80);
    for (const char* name : {"cat.jpeg", "CAT.JPEG", "cat.jpg", "cat.JPG"}) {
        // Each name is saved under its own file, and all four spellings must be recognised as
        // JPEG.
        EXPECT_EQ(open(saved(name, image, "JPG")), PictureOpenResult::Loaded) << name;
        EXPECT_EQ(area->size(), QSize(100, 80));
        // JPEG is lossy: the picture is close to the saved one, and a bitmap that can be drawn on.
        const ColorValue p = area->canvas().pixel(50, 40);
        // JPEG changes the colours a little, so red and green are compared within 8 of the
        // pattern's 50 and 40.
        EXPECT_NEAR(redOf(p), 50, 8);
        EXPECT_NEAR(greenOf(p), 40, 8);
        // Writing a pixel and reading it back shows the loaded picture is a plain drawable bitmap.
        area->canvas().setPixel(50, 40, kBlack);
        EXPECT_EQ(area->canvas().pixel(50, 40), kBlack);
    }
}

TEST_F(PictureWindow, PngIsLoadedPixelForPixelWithItsTransparencyOverWhite)
{
    const QImage opaque = patterned(30, 20);
    for (const char* name : {"shot.png", "SHOT.PNG"}) {
        EXPECT_EQ(open(saved(name, opaque, "PNG")), PictureOpenResult::Loaded) << name;
        ASSERT_EQ(area->size(), QSize(30, 20));
        // PNG is lossless and the picture is smaller than 256 in each direction, so every pixel is
        // exactly (x, y, x + y).
        for (auto [x, y] : {std::pair{0, 0}, {29, 0}, {0, 19}, {29, 19}, {17, 11}})
            EXPECT_EQ(area->canvas().pixel(x, y), rgbColor(x, y, x + y)) << name;
    }

    QImage translucent(5, 1, QImage::Format_ARGB32);
    const QRgb stored[] = {qRgba(200, 100, 50, 255), qRgba(10, 20, 30, 0), qRgba(0, 0, 0, 128),
                           qRgba(255, 0, 0, 128), qRgba(100, 200, 0, 51)};
    for (int x = 0; x < 5; ++x) translucent.setPixel(x, 0, stored[x]);
    ASSERT_EQ(open(saved("translucent.png", translucent, "PNG")), PictureOpenResult::Loaded);
    // Each pixel is blended over white by its alpha: (0, 0, 0) at 128 of 255 gives 255 × 127 / 255
    // = 127 per channel. (100, 200, 0) at 51 gives 100 × 0.2 + 255 × 0.8 = 224, then 244 and 204,
    // and alpha 0 gives plain white.
    const ColorValue shown[] = {rgbColor(200, 100, 50), rgbColor(255, 255, 255), rgbColor(127, 127, 127),
                                rgbColor(255, 127, 127), rgbColor(224, 244, 204)};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(area->canvas().pixel(x, 0), shown[x]) << x;
}

TEST_F(PictureWindow, NamesWithoutAKnownTypeLoadNothing)
{
    const QImage image = patterned(10, 10);
    // The earlier tests accept all-lower and all-upper extensions, but mixed-case ones such as
    // "cat.Jpeg" are expected to load nothing.
    for (const char* name : {"photo.gif", "cat.Jpeg", "cat.Bmp", "cat.Png", "noextension"}) {
        EXPECT_EQ(open(saved(name, image, "JPG")), PictureOpenResult::NotRecognised) << name;
        EXPECT_FALSE(area->hasPicture());
    }
    // NotRecognised is a quiet result: it is expected to report no error.
    EXPECT_TRUE(script.errors.isEmpty());
}

// A picture that fails to decode leaves the one shown before, whatever the decoder.
TEST_F(PictureWindow, FailuresShowTheirMessageAndKeepThePreviousPicture)
{
    // The 30 × 20 picture every failing case below must leave in place.
    ASSERT_EQ(open(saved("first.bmp", patterned(30, 20), "BMP")), PictureOpenResult::Loaded);

    const auto written = [this](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    };
    written("garbage.jpg", "not a picture at all");
    // Read back whole so that a half-length copy can stand for a cut-off PNG.
    QFile png(saved("whole.png", patterned(64, 64), "PNG"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = png.readAll();

    struct Case {
        QString file;
        QString message;
    };
    // The data inside a file does not decide the message: JPEG data in a .bmp file gives the
    // bitmap message, and PNG data in a .jpg file gives the JPEG message. A missing file names its
    // full path in the message.
    const Case cases[] = {
        {saved("pictures.bmp/cat.jpg", patterned(10, 10), "JPG"), "ビットマップイメージが不正です"},
        {saved("jpeg-inside.bmp", patterned(10, 10), "JPG"), "ビットマップイメージが不正です"},
        {path("missing.bmp"), QStringLiteral("ファイル %1 は開けません").arg(path("missing.bmp"))},
        {path("missing.jpg"), QStringLiteral("ファイル %1 は開けません").arg(path("missing.jpg"))},
        {path("garbage.jpg"), "JPEG エラー #53"},
        {written("cut.png", pngBytes.left(pngBytes.size() / 2)), "PNGイメージが不正です"},
        {saved("jpeg-inside.png", patterned(10, 10), "JPG"), "PNGイメージが不正です"},
        {written("png-inside.jpg", pngBytes), "JPEG エラー #53"},
        {path("missing.png"), QStringLiteral("ファイル %1 は開けません").arg(path("missing.png"))},
    };
    for (const Case& c : cases) {
        // Cleared per case, so each case starts from an empty error list.
        script.errors.clear();
        script.thenChooseFile(c.file);
        try {
            OpenPictureFile(dialog, *area);
            // Reached only when no PlatformError was thrown.
            ADD_FAILURE() << "no failure for " << c.file.toStdString();
        } catch (const PlatformError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        EXPECT_EQ(area->size(), QSize(30, 20)) << c.file.toStdString();
        // The kept picture's last pixel in the pattern: 29 + 19 = 48 for blue.
        EXPECT_EQ(area->canvas().pixel(29, 19), rgbColor(29, 19, 48));
    }
}

// A header claiming a huge picture is refused before its pixels are allocated.
TEST_F(PictureWindow, OversizedBmpHeaderIsRefusedBeforeAllocating)
{
    QByteArray header(54, '\0');
    // Writes a 32-bit value lowest byte first, the order BMP headers use; 54 becomes the bytes 54,
    // 0, 0, 0.
    auto put32 = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 12000);  // 144 million pixels: beyond the program's bound, within what Qt's reader takes
    put32(22, 12000);
    header[26] = 1;
    header[28] = 24;
    QFile file(path("huge.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    file.close();

    script.thenChooseFile(path("huge.bmp"));
    try {
        OpenPictureFile(dialog, *area);
        ADD_FAILURE() << "a 12000 × 12000 picture was accepted";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("画像が大きすぎます")) << error.what();
    }
    // Refused before anything is shown, so the area still has no picture.
    EXPECT_FALSE(area->hasPicture());
}

namespace {
void put16(QByteArray& bytes, int at, quint16 value)
{
    // Lowest byte first; 0x1234 is stored as 0x34 then 0x12.
    for (int i = 0; i < 2; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A bitmap file of the given header fields, palette and pixel data, written by hand so that the
// variants Qt's own writer never makes (run-length coded, top-down) can be read back.
QByteArray bitmapFile(int width, int height, int bitsPerPixel, int compression, const QByteArray& palette,
                      const QByteArray& pixels)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Pixel data starts after the 54-byte header and the palette; with an 8-byte palette it starts
    // at 62, and 8 pixel bytes make a 70-byte file.
    const int dataOffset = 54 + static_cast<int>(palette.size());
    put32(bytes, 2, static_cast<quint32>(dataOffset + pixels.size()));
    put32(bytes, 10, static_cast<quint32>(dataOffset));
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<quint32>(width));
    // A negative height is stored as its two's complement; BMP readers take a negative height as a
    // top-down picture.
    put32(bytes, 22, static_cast<quint32>(height));
    put16(bytes, 26, 1);
    put16(bytes, 28, static_cast<quint16>(bitsPerPixel));
    put32(bytes, 30, static_cast<quint32>(compression));
    put32(bytes, 34, static_cast<quint32>(pixels.size()));
    // Four bytes for each palette entry, so the 8-byte palette counts two colours.
    put32(bytes, 46, static_cast<quint32>(palette.size() / 4));
    return bytes + palette + pixels;
}
}  // namespace

// The BMP variants a classroom meets load pixel for pixel; broken ones give their message.
TEST_F(PictureWindow, BmpVariantsLoadAndBrokenOnesAreRefused)
{
    const QByteArray twoColours("\x00\x00\xff\x00\xff\x00\x00\x00", 8);  // red, then blue (B, G, R, 0)
    // 8-bit palette, bottom-up: the last row in the file is the top row of the picture.
    const QByteArray palette8 = bitmapFile(2, 2, 8, 0, twoColours, QByteArray("\x00\x01\x00\x00\x01\x00\x00\x00", 8));
    // Run-length coded: a row of two reds, end of line, a row of two blues, end of picture.
    const QByteArray rle8 = bitmapFile(2, 2, 8, 1, twoColours, QByteArray("\x02\x00\x00\x00\x02\x01\x00\x01", 8));
    // 24-bit top-down (a negative height): the first row in the file is the top row.
    const QByteArray topDown = bitmapFile(2, -2, 24, 0, {},
                                          QByteArray("\x00\x00\xff\x00\x00\xff\x00\x00\xff\x00\x00\xff\x00\x00\x00\x00", 16));

    struct Loads {
        const char* name;
        QByteArray bytes;
        // Three corners are enough to tell the row order and the column order apart.
        ColorValue topLeft, topRight, bottomLeft;
    };
    const Loads loads[] = {
        {"palette8.bmp", palette8, rgbColor(0, 0, 255), rgbColor(255, 0, 0), rgbColor(255, 0, 0)},
        {"rle8.bmp", rle8, rgbColor(0, 0, 255), rgbColor(0, 0, 255), rgbColor(255, 0, 0)},
        {"topdown.bmp", topDown, rgbColor(255, 0, 0), rgbColor(255, 0, 0), rgbColor(0, 0, 255)},
    };
    for (const Loads& c : loads) {
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        SCOPED_TRACE(c.name);
        // The try keeps a thrown error from ending the loop. It is counted as a failure, and the
        // pixel checks for that file are skipped.
        try {
            ASSERT_EQ(open(path(c.name)), PictureOpenResult::Loaded);
        } catch (const PlatformError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_EQ(area->size(), QSize(2, 2)) << c.name;
        EXPECT_EQ(area->canvas().pixel(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(area->canvas().pixel(1, 0), c.topRight) << c.name;
        EXPECT_EQ(area->canvas().pixel(0, 1), c.bottomLeft) << c.name;
    }

    // 64 × 64 pixels at 3 bytes each is 12,288 bytes; each 192-byte row is already a multiple of
    // 4, so no row padding is needed.
    const QByteArray whole = bitmapFile(64, 64, 24, 0, {}, QByteArray(64 * 64 * 3, '\x40'));
    // Three broken files are tried: an empty one, a header cut off after 40 of its 54 bytes, and
    // "BM" followed by 100 bytes of 0xFF.
    for (const QByteArray& broken : {QByteArray(), whole.left(40), QByteArray("BM") + QByteArray(100, '\xff')}) {
        QFile file(path("broken.bmp"));
        // Truncate, so a shorter variant is not followed by leftover bytes of a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        script.thenChooseFile(path("broken.bmp"));
        try {
            OpenPictureFile(dialog, *area);
            ADD_FAILURE() << "a broken bitmap of " << broken.size() << " bytes loaded";
        } catch (const PlatformError& error) {
            EXPECT_STREQ(error.what(), "ビットマップイメージが不正です");
        }
        // The picture that stays is the 2 × 2 top-down one, the last that loaded above.
        EXPECT_EQ(area->size(), QSize(2, 2)) << "the picture before stays";
    }
}
