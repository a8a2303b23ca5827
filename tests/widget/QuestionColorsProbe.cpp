#include "quiz/QuestionColors.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

// Loads the question colours as the program does at start and prints them in the file's form,
// then the place "ＯＫ" would write them to.
// With "save TEXT" it then stores the colours TEXT gives and saves them as the settings window's
// "ＯＫ" does. A test copies this program into a folder of its own to run it there.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LoadQuestionColors();
    if (argc == 3 && std::strcmp(argv[1], "save") == 0) {
        parseQuestionColors(argv[2], questionColors);
        SaveQuestionColors();
    }
    std::printf("%s\n%s\n", formatQuestionColors(questionColors).c_str(), questionFilePath.toUtf8().constData());
    return 0;
}
