/*
 * Reads and writes the question colour file. Reading parses whatever the file holds over the set
 * and gives no sign of failure. Writing formats the set, replaces the file's content, and turns a
 * replacement failure into a PlatformError.
 */
#include "quiz/QuestionColorFile.h"

#include "platform/FileReplacement.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kLargestReadBytes = 1 << 20;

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
    // The isFile check keeps a folder of that name from being opened.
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

    try {
        replaceFileContent(path, text);
    } catch (const FileReplacementFailure& failure) {
        // cannotWrite never returns, so the failure leaves this function as a PlatformError.
        cannotWrite(path, failure.reason);
    }
}
