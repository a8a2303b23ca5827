/*
 * Drives PicturePreview through files written into a fresh temporary folder, checking the caption
 * it gives and the picture it builds. Each test makes a picture, encodes it with Qt's own writers
 * or writes raw bytes, hands the path to showFile, then reads caption() and picture() back. Every
 * expected picture size fits a box of 160 pixels a side, reduced or enlarged with its shape kept.
 * The colour checks use pictures split into red and blue halves, so where each colour lands shows
 * how the picture was turned and scaled.
 */
#include "platform/PicturePreview.h"
#include "tests/unit/JpegFixtures.h"
#include "tests/unit/LittleEndianBytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class PicturePreviewTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QString saved(const QImage& image, const QString& name, const char* format) const
    {
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }

    QString written(const QByteArray& bytes, const QString& name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QByteArray bytesOf(const QImage& image, const char* format) const
    {
        // The same name, source, is reused, so each call overwrites the last encoding; the bytes
        // are read back because tests cut or edit them before writing them again under another
        // name.
        QFile file(saved(image, QStringLiteral("source"), format));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Each test gets its own folder, removed with the fixture, so file names can repeat across
    // tests.
    QTemporaryDir folder;
    PicturePreview preview;
};

// A run-length coded bitmap of side × side whose data is only its end mark: a few bytes that
// decode to a whole picture of that size.
QByteArray runLengthBomb(int side)
{
    // Pixels begin after the 14-byte file header, the 40-byte info header and 256 four-byte
    // palette entries, at 1078; the file size adds the two data bytes, 1080.
    constexpr std::uint32_t kPixelsAt = 14 + 40 + 256 * 4;
    Bytes bytes{'B', 'M'};
    put32(bytes, kPixelsAt + 2);
    put32(bytes, 0);
    put32(bytes, kPixelsAt);
    for (const std::uint32_t field : {40u, std::uint32_t(side), std::uint32_t(side)}) put32(bytes, field);
    put16(bytes, 1);  // planes
    put16(bytes, 8);  // bits per pixel
    for (const std::uint32_t field : {1u, 2u, 0u, 0u, 256u, 0u}) put32(bytes, field);  // RLE8, data size, …, colours
    // A grey ramp: multiplying by 0x010101 copies grey into all three channels, so entry 10 is
    // 0x0A0A0A.
    for (std::uint32_t grey = 0; grey < 256; ++grey) put32(bytes, grey * 0x010101);
    // Escape 0 followed by 1 ends the bitmap, so the file stays 1080 bytes whatever side is asked
    // for.
    bytes.insert(bytes.end(), {0, 1});
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// For an odd width the blue half takes the extra column: width 5 paints x 2 to 4 blue.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// A JPEG with an EXIF segment after its start marker, as a phone writes one.
QByteArray withExif(QByteArray jpeg, int orientation)
{
    const Bytes exif = jpegfixtures::exifSegment(orientation, true);
    QByteArray segment("\xFF\xE1", 2);
    // The big-endian length counts its own two bytes but not the marker: a 100-byte EXIF body
    // gives 0x00 0x66.
    segment.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xFF));
    segment.append(reinterpret_cast<const char*>(exif.data()), static_cast<qsizetype>(exif.size()));
    // Offset 2 is right after the start-of-image marker.
    return jpeg.insert(2, segment);
}

// Wide thresholds rather than exact values, since JPEG coding and scaling shift colours a little.
bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool isBlue(QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 200; }
}  // namespace

TEST_F(PicturePreviewTest, JpegIsShownUprightAsItWillLoad)
{
    struct Case {
        const char* what;
        QSize stored;
        int orientation;
        QString caption;
        bool redOnTop;
    };
    // Red on the left, blue on the right as stored: a quarter clockwise puts red on top.
    const Case cases[] = {
        {"reduced while decoded, a quarter clockwise", {320, 160}, 6, "160 × 320", true},
        {"enlarged, a quarter anticlockwise", {40, 20}, 8, "20 × 40", false},
    };
    for (const Case& c : cases) {
        preview.showFile(written(withExif(bytesOf(halves(c.stored.width(), c.stored.height()), "JPEG"), c.orientation),
                                 QStringLiteral("portrait.jpg")));
        // The caption gives the upright size, so width and height are swapped from the stored
        // ones.
        EXPECT_EQ(preview.caption(), c.caption) << c.what;
        const QImage shown = preview.picture().toImage();
        // Upright, both are tall 1:2 pictures: 160 × 320 is halved to 80 × 160, and 20 × 40 is
        // enlarged four times to the same size.
        ASSERT_EQ(shown.size(), QSize(80, 160)) << c.what;
        // Points 20 pixels in from the top and the bottom of the middle column; orientation 8
        // turns the other way, so blue comes on top.
        EXPECT_TRUE(c.redOnTop ? isRed(shown.pixel(40, 20)) : isBlue(shown.pixel(40, 20))) << c.what;
        EXPECT_TRUE(c.redOnTop ? isBlue(shown.pixel(40, 140)) : isRed(shown.pixel(40, 140))) << c.what;
    }
}

TEST_F(PicturePreviewTest, PngTransparencyIsShownOverWhite)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    // Fully transparent yet red in its colour channels, so only compositing over white gives the
    // white checked below.
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    preview.showFile(saved(image, "shot.png", "PNG"));
    EXPECT_EQ(preview.caption(), "2 × 1");
    const QImage shown = preview.picture().toImage();
    // 2 × 1 is enlarged by 80 to fill the box's width, so each source pixel covers an 80 × 80
    // square and x 40 and 120 fall in the middle of each.
    ASSERT_EQ(shown.size(), QSize(160, 80));
    EXPECT_EQ(shown.pixel(40, 40), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(120, 40), qRgb(0, 0, 255));
}

TEST_F(PicturePreviewTest, LargePictureIsReducedToFitTheBoxKeepingItsShape)
{
    preview.showFile(saved(halves(1000, 800), "wide.bmp", "BMP"));
    EXPECT_EQ(preview.caption(), "1000 × 800");
    const QImage shown = preview.picture().toImage();
    // Scaled by 160/1000, 800 becomes 128; x 20 and 140 lie well inside each half, away from the
    // seam.
    EXPECT_EQ(shown.size(), QSize(160, 128));
    EXPECT_EQ(shown.pixelColor(20, 64), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(140, 64), QColor(Qt::blue));

    preview.showFile(saved(halves(300, 2000), "tall.jpg", "JPEG"));
    EXPECT_EQ(preview.caption(), "300 × 2000");
    // Scaled by 160/2000, 300 becomes 24.
    EXPECT_EQ(preview.picture().size(), QSize(24, 160)) << "a JPEG reduced while it is decoded";
}

TEST_F(PicturePreviewTest, SmallIconGrowsByWholePixelsAndStaysCrisp)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) icon.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
    preview.showFile(saved(icon, "icon.ico", "ICO"));
    EXPECT_EQ(preview.caption(), "32 × 32");
    const QImage shown = preview.picture().toImage();
    ASSERT_EQ(shown.size(), QSize(160, 160));
    // Checks all four corners of the 5 × 5 block each source pixel becomes, including both edges
    // of the last row and column.
    for (const QPoint source : {QPoint(0, 0), QPoint(1, 0), QPoint(7, 12), QPoint(31, 31), QPoint(30, 31)})
        for (const QPoint corner : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(4, 4)})
            EXPECT_EQ(shown.pixel(source * 5 + corner), icon.pixel(source)) << source.x() << "," << source.y();
}

TEST_F(PicturePreviewTest, DamagedHugeOrMissingPicturesShowNoPicture)
{
    const QByteArray bmp = bytesOf(halves(64, 64), "BMP");
    QByteArray hugeJpeg = bytesOf(halves(64, 64), "JPEG");
    // In the frame header, marker and length are followed by one precision byte, so height sits at
    // +5 and width at +7, each two bytes big-endian.
    const qsizetype frame = hugeJpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (const int at : {5, 7}) {  // height, width: 65000 each
        hugeJpeg[frame + at] = char(0xFD);
        hugeJpeg[frame + at + 1] = char(0xE8);
    }
    struct Case {
        QString name;
        QByteArray bytes;
        QString caption;
    };
    // Unreadable files give no caption; the two huge ones are read far enough for their size to
    // show in the caption, yet no picture is built.
    const Case cases[] = {
        {"text.bmp", "not a picture at all", ""},
        {"header-only.bmp", bmp.left(14), ""},
        {"bomb.bmp", runLengthBomb(7000), "7000 × 7000"},
        {"huge.jpg", hugeJpeg, "65000 × 65000"},
    };
    // The program lets its own readers allocate more than Qt's default; the preview's bound must hold anyway.
    const int allocationLimit = QImageReader::allocationLimit();
    // The limit is in megabytes; 7000 × 7000 at four bytes a pixel needs about 196 million bytes,
    // well under it, so it is the preview's own bound that must refuse the bomb.
    QImageReader::setAllocationLimit(1024);
    for (const Case& c : cases) {
        // A good picture first, so a null result proves the bad file cleared the one shown before
        // rather than leaving it.
        preview.showFile(saved(halves(10, 10), "before.bmp", "BMP"));
        EXPECT_FALSE(preview.picture().isNull());
        preview.showFile(written(c.bytes, c.name));
        EXPECT_TRUE(preview.picture().isNull()) << c.name.toStdString();
        EXPECT_EQ(preview.caption(), c.caption) << c.name.toStdString();
    }
    QImageReader::setAllocationLimit(allocationLimit);

    // Half the file still holds the full headers, so the size is read though the pixels stop
    // early; the picture is not checked here.
    preview.showFile(written(bmp.left(bmp.size() / 2), "truncated.bmp"));
    EXPECT_EQ(preview.caption(), "64 × 64") << "the header is whole, whatever the pixels";

    // An empty path, a folder and a file that does not exist must each clear both caption and
    // picture left by the good file shown before.
    for (const QString& empty : {QString(), folder.path(), path("missing.bmp")}) {
        preview.showFile(saved(halves(10, 10), "before.bmp", "BMP"));
        preview.showFile(empty);
        EXPECT_TRUE(preview.picture().isNull()) << empty.toStdString();
        EXPECT_EQ(preview.caption(), "") << empty.toStdString();
    }
}
