#include "app/QuestionColors.h"

#include "app/QuestionColorFile.h"

#include <QCoreApplication>
#include <QDir>

QuestionColorSet questionColors = QuestionColorSet::builtIn();
QString questionFilePath;

void LoadQuestionColors()
{
    questionColors = QuestionColorSet::builtIn();
    questionFilePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Mondai.col"));
    readQuestionColorFile(questionFilePath, questionColors);
}

void SaveQuestionColors() { writeQuestionColorFile(questionFilePath, questionColors); }
