#include "app/QuestionColorFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint64 kLargestReadBytes = 1 << 20;
}

void readQuestionColorFile(const QString& path, QuestionColorSet& set)
{
    if (!QFileInfo(path).isFile()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.read(kLargestReadBytes);
    parseQuestionColors(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), set);
}

bool writeQuestionColorFile(const QString& path, const QuestionColorSet& set)
{
    const std::string text = formatQuestionColors(set);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
