#include "picturefiles/QtPictureReader.h"

#include "picturefiles/PictureFileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace {
// Qt refuses pictures above its own allocation limit; ours is the program's bound, checked
// against the header before reading, with room for the reader's 32-bit rows.
void allowPicturesUpToTheBound()
{
    constexpr std::int64_t kBytesPerPixel = 4;
    constexpr std::int64_t kMebibyte = 1 << 20;
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * kBytesPerPixel / kMebibyte + 1));
}

// A component seen through alpha (0 … 255) over white, rounded.
int overWhite(int component, int alpha) { return (component * alpha + 255 * (255 - alpha) + 127) / 255; }
}  // namespace

Bitmap decodeWithQtReader(QIODevice& device, const QtPictureFormat& format)
{
    allowPicturesUpToTheBound();
    QImageReader reader(&device, format.name);
    reader.setAutoDetectImageFormat(false);
    // A bitmap stored top-down reports its height negative.
    const QSize size(reader.size().width(), std::abs(reader.size().height()));
    if (size.isEmpty()) throw PlatformError(format.invalidMessage);
    checkPictureSize(size.width(), size.height());

    QImage image;
    if (!reader.read(&image) || image.size() != size) throw PlatformError(format.invalidMessage);
    // RGBX8888 and RGBA8888 keep red, green, blue and a filler or alpha byte in memory order,
    // which read as a 32-bit little-endian value is the colour value with the alpha on top.
    const bool flatten = format.overWhite && image.hasAlphaChannel();
    image.convertTo(flatten ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    const auto pixelOf = [flatten](ColorValue stored) {
        if (!flatten) return stored & kColorMask;
        const int alpha = static_cast<int>(stored >> 24);
        return rgbColor(overWhite(redOf(stored), alpha), overWhite(greenOf(stored), alpha), overWhite(blueOf(stored), alpha));
    };
    Bitmap picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const ColorValue*>(image.constScanLine(y));
        std::transform(from, from + image.width(), picture.scanLine(y), pixelOf);
    }
    picture.markDamaged(picture.bounds());
    return picture;
}

Bitmap decodeFileWithQtReader(const QString& path, const QtPictureFormat& format)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) throw cannotOpenFileError(path.toStdString());
    return decodeWithQtReader(file, format);
}
