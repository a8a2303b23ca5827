#pragma once
#include "quiz/QuestionColorSet.h"

#include <QString>

// The question colours every quiz window reads, loaded once while the launcher is built, and the
// file Mondai.col that keeps them.
extern QuestionColorSet questionColors;
// Where "ＯＫ" in the settings window writes the colours, set by LoadQuestionColors() from the
// places of questionFilePlaces() (QuestionFilePlaces.h).
extern QString questionFilePath;

// Built-in colours, then read over them the file that chooseQuestionFiles() picks among the places
// for this program: where it runs from, the folder it is installed to, and the XDG variables.
void LoadQuestionColors();
// Writes the set to questionFilePath, making its folder when needed. A failure leaves the old
// file, keeps the set as it is for the rest of the run and throws a PlatformError that names the
// file and the reason.
void SaveQuestionColors();
