#pragma once
#include "MonkeyFiles.h"
#include "MonkeyLog.h"
#include "MonkeyRandom.h"

#include "platform/ModalDialog.h"

#include <QStringList>

#include <optional>

// Answers every dialog the program opens, as a pupil would: a file from the run's fixtures or a
// cancel, a random colour or a cancel, and every error box read and confirmed. A window the
// launcher opens runs for real, inside its own event loop.
class MonkeyAnswers {
public:
    MonkeyAnswers(MonkeyRandom& random, MonkeyLog& log, MonkeyFiles& files);

    std::optional<bool> answer(ModalDialog& dialog);

    // Dialogs of a kind nobody answers: each would wait for a user who never comes.
    QStringList unanswerable;

private:
    MonkeyRandom& random_;
    MonkeyLog& log_;
    MonkeyFiles& files_;
};
