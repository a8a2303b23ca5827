#include "quiz/QuestionColorFile.h"
#include "icon/IconCanvas.h"
#include "icon/IconFileIo.h"
#include "icon/IconFileWriter.h"
#include "platform/PlatformError.h"

#include <cstdio>
#include <cstring>

// Saves a file the way the program does: "question-colors PATH" writes new question colours
// as the settings window's "ＯＫ" does, "icon PATH" a new drawing as the icon window's save does.
// A failed write prints the message the program shows and exits with 1. Tests run it as another
// user or with limits of its own.
int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (std::strcmp(argv[1], "question-colors") == 0) {
            writeQuestionColorFile(path, QuestionColorSet{{1, 2, 3, 4, 5, 6, 7, 0xFFFFFF}});
        } else {
            Bitmap drawing(kIconSide, kIconSide, kWhite);
            drawing.setPixel(3, 3, rgbColor(255, 0, 0));
            writeIconFile(path, encodeIconFile(drawing));
        }
    } catch (const PlatformError& error) {
        std::fputs(error.what(), stdout);
        return 1;
    }
    return 0;
}
