#include "app/QuestionColorFile.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint64 kLargestReadBytes = 1 << 20;

bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

// The teacher must learn that the class will not get the new colours, and why.
[[noreturn]] void cannotWrite(const QString& path, const QString& reason)
{
    throw PlatformError(QStringLiteral("問題カラーをファイル %1 に保存できません（%2）")
                            .arg(QDir::toNativeSeparators(path), reason)
                            .toStdString());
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

    // The new text goes to a temporary file that then replaces the old one, so a failed write
    // leaves the old file whole.
    QSaveFile file(path);
    if (QFileInfo(path).isFile() && !QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        // A classroom may give the teacher the file but not the program's folder, where no
        // temporary file can go: the file is then written in place, and should that write fail,
        // the old text is put back.
        QFile old(path);
        const QByteArray oldText = old.open(QIODevice::ReadOnly) ? old.read(kLargestReadBytes) : QByteArray();
        file.setDirectWriteFallback(true);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(file, text) && file.commit())
            return;
        const QString reason = file.errorString();
        file.cancelWriting();
        QFile restore(path);
        if (restore.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) writeWhole(restore, oldText);
        cannotWrite(path, reason);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) cannotWrite(path, file.errorString());
    if (!writeWhole(file, text)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        cannotWrite(path, reason);
    }
    if (!file.commit()) cannotWrite(path, file.errorString());
}
