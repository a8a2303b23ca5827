#include "FuzzCheck.h"

#include "picturefiles/BmpDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

namespace {
// The picture size the header declares, read by Qt's reader as the decoder reads it.
QSize declaredSize(QByteArray& bytes)
{
    QBuffer probe(&bytes);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}
}  // namespace

// The picture loader's BMP path on any bytes, read through a device as from a file: a picture
// within the bound, or a PlatformError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QSize declared = declaredSize(bytes);
    if (!isFuzzedSize(declared.width(), declared.height())) return 0;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        requireLoadablePicture(decodeBmp(device));
    } catch (const PlatformError&) {
    }
    return 0;
}
