#include "platform/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {
// A write that stops short is tried again for the rest, which then fails with the system's
// reason (a full disk, a size limit) rather than none.
bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) return false;
        written += count;
    }
    return true;
}

// The new bytes are written over the old ones, which are never cut off first: the old bytes they
// cover are kept, so a write that stops part-way puts them back, which takes no new space.
void overwriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw FileReplacementFailure{false, file.errorString()};
    const qint64 oldSize = file.size();
    const QByteArray covered = file.read(bytes.size());
    if (covered.size() != std::min<qint64>(bytes.size(), oldSize))
        throw FileReplacementFailure{true, file.errorString()};
    if (file.seek(0) && writeWhole(file, bytes) && file.resize(bytes.size())) return;

    const QString reason = file.errorString();
    file.seek(0);
    writeWhole(file, covered);
    file.resize(oldSize);
    throw FileReplacementFailure{true, reason};
}
}  // namespace

void replaceFileContent(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isFile() && !QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        overwriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw FileReplacementFailure{false, file.errorString()};
    if (!writeWhole(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileReplacementFailure{true, reason};
    }
    if (!file.commit()) throw FileReplacementFailure{true, file.errorString()};
}
