#pragma once
#include "platform/Bitmap.h"

#include <QString>

class QIODevice;

// A picture format decoded through Qt's image reader.
struct QtPictureFormat {
    const char* name;            // Qt's name of the format: "bmp", "png"
    const char* invalidMessage;  // thrown for data the reader cannot read as this format
    // An alpha channel is laid over white, as the picture would look on a page; without this the
    // alpha is dropped.
    bool overWhite;
};

// Decodes a picture of the format into a bitmap of exactly its size. Throws PlatformError: the
// format's invalid message for data that is not such a picture (or is cut short), and the
// too-large message of checkPictureSize for a header claiming more pixels than the program loads,
// before any pixel memory is taken.
Bitmap decodeWithQtReader(QIODevice& device, const QtPictureFormat& format);

// The same for a file; also throws "ファイル <path> は開けません" when it cannot be opened.
Bitmap decodeFileWithQtReader(const QString& path, const QtPictureFormat& format);
