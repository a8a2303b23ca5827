#pragma once
#include "QtPrinting.h"
#include "platform/ColorValue.h"
#include "platform/ModalDialog.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Answers every dialog in the user's stead while it lives, then puts back the answer it replaced.
// Error boxes are confirmed and their messages kept; windows the launcher opens are noted by name
// and not shown; any other dialog takes the next queued answer, or is cancelled and counted as
// unexpected when none is queued.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Queues an answer: it may set the dialog's file name or colour and returns the result.
    void then(std::function<bool(ModalDialog&)> answer);
    void thenChooseFile(const QString& path);
    void thenChooseColor(ColorValue color);
    void thenCancel();
    // Lets the next dialog run for real (for a test that closes it from a timer).
    void thenRunForReal();

    QStringList errors;          // messages of the error boxes shown
    QStringList openedWindows;   // object names of the windows opened modally
    int unexpected = 0;          // dialogs asked with no answer queued
    int pending() const { return static_cast<int>(answers_.size()); }

private:
    std::optional<bool> answer(ModalDialog& dialog);

    std::deque<std::function<std::optional<bool>(ModalDialog&)>> answers_;
    ModalDialog::ScriptedAnswer previous_;
};
