/*
 * Routes BMP streams and files through the shared Qt reader helpers with one format description.
 */
#include "picturefiles/BmpDecoder.h"

#include "picturefiles/QtPictureReader.h"

namespace {
constexpr QtPictureFormat kBmp{"bmp", "ビットマップイメージが不正です", false};
}

Bitmap decodeBmp(QIODevice& device) { return decodeWithQtReader(device, kBmp); }

Bitmap decodeBmpFile(const QString& path) { return decodeFileWithQtReader(path, kBmp); }
