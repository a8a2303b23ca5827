#pragma once
#include "quiz/QuestionColorSet.h"

#include <QString>

// Reads Mondai.col over the set. A file that is missing, unreadable or not a file leaves the
// set as it is; only the start of a very large file is read, which is far more than eight
// items can take.
void readQuestionColorFile(const QString& path, QuestionColorSet& set);

// Writes the set to the file through a temporary file in the same folder, or over the old file
// when only the file is writable; either way a failed write leaves the old file whole. A failure
// throws a PlatformError that names the file and the reason.
void writeQuestionColorFile(const QString& path, const QuestionColorSet& set);
