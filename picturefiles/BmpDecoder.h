#pragma once
#include "platform/Bitmap.h"

#include <QString>

class QIODevice;

// Decodes a BMP picture through Qt's image reader into a bitmap of exactly the picture's size.
// Throws PlatformError: "ビットマップイメージが不正です" for data that is not a bitmap Qt can
// read (a JPEG named .bmp among them), and the too-large message of checkPictureSize for a
// header claiming more pixels than the program loads, before any pixel memory is taken.
Bitmap decodeBmp(QIODevice& device);

// The same for a file; also throws "ファイル <path> は開けません" when it cannot be opened.
Bitmap decodeBmpFile(const QString& path);
