/*
 * Implements DialogScript by installing a scripted answer on ModalDialog for its lifetime. Each
 * dialog is answered from a queue of callbacks, and error boxes and launcher windows are handled
 * before the queue is consulted.
 */
#include "DialogScript.h"

#include "platform/ColorDialog.h"
#include "platform/ErrorBox.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <gtest/gtest.h>

// The hook captures this, so the script must outlive every dialog it answers; the replaced hook is
// kept for the destructor.
DialogScript::DialogScript()
    : previous_(ModalDialog::setScriptedAnswer([this](ModalDialog& dialog) { return answer(dialog); }))
{
}

DialogScript::~DialogScript() { ModalDialog::setScriptedAnswer(std::move(previous_)); }

std::optional<bool> DialogScript::answer(ModalDialog& dialog)
{
    // Error boxes are checked first, so they never take a queued answer.
    if (const auto* box = dynamic_cast<ErrorBox*>(&dialog)) {
        errors << box->message();
        return true;
    }
    if (answers_.empty()) {
        // A window is only noted when nothing is queued; otherwise it takes the next answer like
        // any other dialog.
        if (const auto* window = dynamic_cast<PixenForm*>(&dialog)) {
            openedWindows << window->objectName();
            return false;
        }
        ++unexpected;
        return false;
    }
    // The answer is popped before it runs, so a dialog it opens gets the next one.
    const auto next = std::move(answers_.front());
    answers_.pop_front();
    return next(dialog);
}

void DialogScript::then(std::function<bool(ModalDialog&)> answer)
{
    answers_.push_back([answer = std::move(answer)](ModalDialog& dialog) { return std::optional(answer(dialog)); });
}

void DialogScript::thenChooseFile(const QString& path)
{
    then([path](ModalDialog& dialog) {
        auto* fileDialog = dynamic_cast<FileDialog*>(&dialog);
        EXPECT_NE(fileDialog, nullptr) << "a file dialog was expected";
        // A dialog of the wrong type fails the test and is cancelled.
        if (!fileDialog) return false;
        fileDialog->setFileName(path);
        return true;
    });
}

void DialogScript::thenChooseColor(ColorValue color)
{
    then([color](ModalDialog& dialog) {
        auto* colorDialog = dynamic_cast<ColorDialog*>(&dialog);
        EXPECT_NE(colorDialog, nullptr) << "a colour dialog was expected";
        if (!colorDialog) return false;
        colorDialog->setColor(color);
        return true;
    });
}

void DialogScript::thenCancel()
{
    then([](ModalDialog&) { return false; });
}

void DialogScript::thenRunForReal()
{
    answers_.push_back([](ModalDialog&) { return std::optional<bool>(); });
}
