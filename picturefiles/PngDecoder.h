#pragma once
#include "platform/Bitmap.h"

#include <QString>

class QIODevice;

// Decodes a PNG picture through Qt's image reader into a bitmap of exactly the picture's size; a
// picture with transparency is laid over white, as it looks on a page. Throws PlatformError:
// "PNGイメージが不正です" for data that is not a whole PNG picture (a cut-short one, a JPEG named
// .png), and the too-large message of checkPictureSize before any pixel memory is taken.
Bitmap decodePng(QIODevice& device);

// The same for a file; also throws "ファイル <path> は開けません" when it cannot be opened.
Bitmap decodePngFile(const QString& path);
