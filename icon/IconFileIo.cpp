/*
 * Reads and writes whole icon files and turns file-system failures into PlatformError messages for
 * the pupil. shownPath gives paths with the platform's separators. Reading checks the size before
 * it allocates; writing goes through replaceFileContent.
 */
#include "icon/IconFileIo.h"

#include "picturefiles/PictureFileErrors.h"
#include "platform/FileReplacement.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
std::string shownPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }
}  // namespace

std::vector<std::uint8_t> readIconFile(const QString& path)
{
    // A folder or a device would open but is no file; a pipe would wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) throw cannotOpenFileError(shownPath(path));
    // The size limit is checked before the buffer is allocated, so an oversized file never gets a
    // vector of its size.
    if (file.size() > kLargestIconFileBytes) throw PlatformError("アイコンイメージが不正です");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), file.size());
    // A short read, such as from a file that shrinks while it is read, is reported as a read
    // error.
    if (read != file.size()) throw PlatformError("ストリームからの読み込みエラー");
    return bytes;
}

void writeIconFile(const QString& path, std::span<const std::uint8_t> bytes)
{
    try {
        replaceFileContent(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    } catch (const FileReplacementFailure& failure) {
        // The failure's opened flag separates a file that could not be created or opened from a
        // write that stopped part-way.
        if (!failure.opened) throw PlatformError("ファイル " + shownPath(path) + " を作成できません");
        throw PlatformError("ストリームへの書き込みエラー");
    }
}
