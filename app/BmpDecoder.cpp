#include "app/BmpDecoder.h"

#include "app/PictureFileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace {
PlatformError invalidBitmapError() { return PlatformError("ビットマップイメージが不正です"); }

// Qt refuses pictures above its own allocation limit; ours is the program's bound, checked
// against the header before reading, with room for the reader's 32-bit rows.
void allowPicturesUpToTheBound()
{
    constexpr std::int64_t kBytesPerPixel = 4;
    constexpr std::int64_t kMebibyte = 1 << 20;
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * kBytesPerPixel / kMebibyte + 1));
}
}  // namespace

Bitmap decodeBmp(QIODevice& device)
{
    allowPicturesUpToTheBound();
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    // A bitmap stored top-down reports its height negative.
    const QSize size(reader.size().width(), std::abs(reader.size().height()));
    if (size.isEmpty()) throw invalidBitmapError();
    checkPictureSize(size.width(), size.height());

    QImage image;
    if (!reader.read(&image) || image.size() != size) throw invalidBitmapError();
    // RGBX8888 keeps red, green, blue and a filler byte in memory order, which read as a 32-bit
    // little-endian value is the colour value with a high byte to clear.
    image.convertTo(QImage::Format_RGBX8888);
    Bitmap picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const ColorValue*>(image.constScanLine(y));
        std::transform(from, from + image.width(), picture.scanLine(y),
                       [](ColorValue pixel) { return pixel & kColorMask; });
    }
    picture.markDamaged(picture.bounds());
    return picture;
}

Bitmap decodeBmpFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) throw cannotOpenFileError(path.toStdString());
    return decodeBmp(file);
}
