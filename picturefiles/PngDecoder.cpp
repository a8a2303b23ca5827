/*
 * Both entry points hand the Qt reader one PNG format that lays transparency over white.
 */
#include "picturefiles/PngDecoder.h"

#include "picturefiles/QtPictureReader.h"

namespace {
constexpr QtPictureFormat kPng{"png", "PNGイメージが不正です", true};
}

Bitmap decodePng(QIODevice& device) { return decodeWithQtReader(device, kPng); }

Bitmap decodePngFile(const QString& path) { return decodeFileWithQtReader(path, kPng); }
