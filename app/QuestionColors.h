#pragma once
#include "app/QuestionColorSet.h"

#include <QString>

// The question colours every quiz window reads, loaded once while the launcher is built, and the
// file Mondai.col beside the program that keeps them.
extern QuestionColorSet questionColors;
extern QString questionFilePath;

// Built-in colours, then the file read over them.
void LoadQuestionColors();
// Writes the set to the file. A failure leaves the old file, keeps the set as it is for the rest
// of the run and throws a PlatformError that names the file and the reason.
void SaveQuestionColors();
