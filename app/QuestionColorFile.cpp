#include "app/QuestionColorFile.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {
constexpr qint64 kLargestReadBytes = 1 << 20;

// A write that stops short is tried again for the rest, which then fails with the system's
// reason (a full disk, a size limit) for the message.
bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) return false;
        written += count;
    }
    return true;
}

// The teacher must learn that the class will not get the new colours, and why.
[[noreturn]] void cannotWrite(const QString& path, const QString& reason)
{
    throw PlatformError(QStringLiteral("問題カラーをファイル %1 に保存できません（%2）")
                            .arg(QDir::toNativeSeparators(path), reason)
                            .toStdString());
}

// The new text is written over the old one, which is never cut off first: the old bytes it
// covers are kept, so a write that stops part-way (a full disk, a size limit) puts them back,
// which takes no new space, and the old file stays whole.
void overwriteInPlace(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) cannotWrite(path, file.errorString());
    const qint64 oldSize = file.size();
    const QByteArray covered = file.read(text.size());
    if (covered.size() != std::min<qint64>(text.size(), oldSize)) cannotWrite(path, file.errorString());
    if (file.seek(0) && writeWhole(file, text) && file.resize(text.size())) return;

    const QString reason = file.errorString();
    file.seek(0);
    writeWhole(file, covered);
    file.resize(oldSize);
    cannotWrite(path, reason);
}
}  // namespace

void readQuestionColorFile(const QString& path, QuestionColorSet& set)
{
    if (!QFileInfo(path).isFile()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.read(kLargestReadBytes);
    parseQuestionColors(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), set);
}

void writeQuestionColorFile(const QString& path, const QuestionColorSet& set)
{
    const std::string formatted = formatQuestionColors(set);
    const QByteArray text(formatted.data(), static_cast<qsizetype>(formatted.size()));

    // A classroom may give the teacher the file but not the program's folder, where no temporary
    // file can go: the file is then written in place.
    if (QFileInfo(path).isFile() && !QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        overwriteInPlace(path, text);
        return;
    }
    // Otherwise the new text goes to a temporary file that then replaces the old one, so a failed
    // write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) cannotWrite(path, file.errorString());
    if (!writeWhole(file, text)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        cannotWrite(path, reason);
    }
    if (!file.commit()) cannotWrite(path, file.errorString());
}
