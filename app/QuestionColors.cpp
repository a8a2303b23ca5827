#include "app/QuestionColors.h"

#include "app/QuestionColorFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

QuestionColorSet questionColors = QuestionColorSet::builtIn();
QString questionFilePath;

namespace {
const QString kFileName = QStringLiteral("Mondai.col");

bool isWritableFolder(const QString& folder) { return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable(); }

// A place can take the file when its folder can be written, or made where it is missing, or when
// the file itself is writable in a folder that is not.
bool canWrite(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile() && file.isWritable()) return true;
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    return isWritableFolder(folder) && !file.exists();
}
}  // namespace

QStringList questionFilePlaces()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList places{QDir(programFolder).filePath(kFileName)};
    if (isWritableFolder(programFolder)) return places;
    for (const QString& configFolder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        places << QDir(configFolder).filePath(QStringLiteral("pixen/") + kFileName);
    return places;
}

void LoadQuestionColors()
{
    questionColors = QuestionColorSet::builtIn();
    const QStringList places = questionFilePlaces();
    const auto written = std::find_if(places.begin(), places.end(), canWrite);
    questionFilePath = written != places.end() ? *written : places.front();
    // The file "ＯＫ" writes comes first, so that what the teacher saved is what the next start
    // reads, even where a file the pupil may not write lies in an earlier place.
    const auto isFile = [](const QString& path) { return QFileInfo(path).isFile(); };
    if (isFile(questionFilePath)) {
        readQuestionColorFile(questionFilePath, questionColors);
        return;
    }
    const auto found = std::find_if(places.begin(), places.end(), isFile);
    if (found != places.end()) readQuestionColorFile(*found, questionColors);
}

void SaveQuestionColors()
{
    QDir().mkpath(QFileInfo(questionFilePath).absolutePath());
    writeQuestionColorFile(questionFilePath, questionColors);
}
