#include "quiz/QuestionColors.h"

#include "quiz/QuestionColorFile.h"
#include "quiz/QuestionFilePlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#ifndef PIXEN_INSTALLED_BIN_FOLDER
#error "PIXEN_INSTALLED_BIN_FOLDER names the folder the install puts the program in"
#endif

QuestionColorSet questionColors = QuestionColorSet::builtIn();
QString questionFilePath;

namespace {
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// "" for a folder that does not exist, so that a missing install folder matches nothing.
std::string resolvedFolder(const QString& folder) { return localPath(QFileInfo(folder).canonicalFilePath()); }

bool isWritableFolder(const QString& folder) { return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable(); }

// A place can take the file when its folder can be written, or made where it is missing, or when
// the file itself is writable in a folder that is not.
bool canWrite(const std::string& place)
{
    const QFileInfo file(fromLocalPath(place));
    if (file.isFile() && file.isWritable()) return true;
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    return isWritableFolder(folder) && !file.exists();
}

bool isFile(const std::string& place) { return QFileInfo(fromLocalPath(place)).isFile(); }

std::vector<std::string> placesForThisProgram()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return questionFilePlaces({
        .programFolder = resolvedFolder(programFolder),
        .programFolderWritable = isWritableFolder(programFolder),
        .installedBinFolder = resolvedFolder(QStringLiteral(PIXEN_INSTALLED_BIN_FOLDER)),
        .home = localPath(QDir::homePath()),
        .xdgConfigHome = qgetenv("XDG_CONFIG_HOME").toStdString(),
        .xdgConfigDirs = qgetenv("XDG_CONFIG_DIRS").toStdString(),
    });
}
}  // namespace

void LoadQuestionColors()
{
    questionColors = QuestionColorSet::builtIn();
    const QuestionFileChoice choice = chooseQuestionFiles(placesForThisProgram(), canWrite, isFile);
    questionFilePath = fromLocalPath(choice.saveTo);
    if (choice.readFrom) readQuestionColorFile(fromLocalPath(*choice.readFrom), questionColors);
}

void SaveQuestionColors()
{
    QDir().mkpath(QFileInfo(questionFilePath).absolutePath());
    writeQuestionColorFile(questionFilePath, questionColors);
}
