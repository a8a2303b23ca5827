/*
 * Asks for a file, picks its decoder from the path and hands the decoded bitmap to the image area.
 * Decoding finishes before setPicture runs, so a throw leaves the area untouched.
 */
#include "picturefiles/OpenPictureFile.h"

#include "picturefiles/BmpDecoder.h"
#include "picturefiles/JpegDecoder.h"
#include "picturefiles/PictureDecoderChoice.h"
#include "picturefiles/PngDecoder.h"
#include "platform/FileDialogs.h"
#include "platform/ImageArea.h"

#include <QFile>

PictureOpenResult OpenPictureFile(OpenPictureDialog& dialog, ImageArea& target)
{
    dialog.setTitle(QStringLiteral("画像ファイルのオープン"));
    dialog.setFilter(QStringLiteral("画像ファイル (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG|PNG画像 (*.png)|*.PNG"));
    if (!dialog.execute()) return PictureOpenResult::Cancelled;

    const QString path = dialog.fileName();
    // These are the file-system bytes of the path: the decoder choice searches them and
    // decodeJpegFile opens them with fopen, while the BMP and PNG decoders take the QString.
    const std::string encodedPath = QFile::encodeName(path).toStdString();
    switch (choosePictureDecoder(encodedPath)) {
    case PictureDecoder::Bmp:
        target.setPicture(decodeBmpFile(path));
        return PictureOpenResult::Loaded;
    case PictureDecoder::Jpeg:
        target.setPicture(decodeJpegFile(encodedPath));
        return PictureOpenResult::Loaded;
    case PictureDecoder::Png:
        target.setPicture(decodePngFile(path));
        return PictureOpenResult::Loaded;
    case PictureDecoder::None:
        break;
    }
    return PictureOpenResult::NotRecognised;
}
