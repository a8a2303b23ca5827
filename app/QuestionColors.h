#pragma once
#include "app/QuestionColorSet.h"

#include <QString>
#include <QStringList>

// The question colours every quiz window reads, loaded once while the launcher is built, and the
// file Mondai.col that keeps them.
extern QuestionColorSet questionColors;
// Where "ＯＫ" in the settings window writes the colours: the first writable place of
// questionFilePlaces().
extern QString questionFilePath;

// Where Mondai.col may lie, in the order it is looked for: beside the program, as the help text
// tells teachers. When the program's folder is not writable (an installed program), also the
// user's configuration folder and then the system's ($XDG_CONFIG_HOME/pixen, then each of
// $XDG_CONFIG_DIRS/pixen, /etc/xdg/pixen by default), so one file from the technician reaches
// every pupil's PC.
QStringList questionFilePlaces();

// Built-in colours, then read over them the file at questionFilePath when it exists, else the
// first file of questionFilePlaces() that exists.
void LoadQuestionColors();
// Writes the set to questionFilePath, making its folder when needed. A failure leaves the old
// file, keeps the set as it is for the rest of the run and throws a PlatformError that names the
// file and the reason.
void SaveQuestionColors();
