#pragma once
#include "app/QuestionColorSet.h"

#include <QString>

// The question colours every quiz window reads, loaded once while the launcher is built, and the
// file Mondai.col beside the program that keeps them.
extern QuestionColorSet questionColors;
extern QString questionFilePath;

// Built-in colours, then the file read over them.
void LoadQuestionColors();
// Writes the set to the file; a failure leaves the old file and is not reported.
void SaveQuestionColors();
