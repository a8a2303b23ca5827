#pragma once
#include "platform/ModalDialog.h"

#include <QString>

#include <exception>
#include <utility>

// The program's one standard error box: a failure's message and an OK button.
class ErrorBox : public ModalDialog {
public:
    explicit ErrorBox(QString message) : message_(std::move(message)) {}

    const QString& message() const { return message_; }

    // Shows the message and waits until the user has read it.
    static void show(const QString& message);
    // Shows what the caught exception says; one that says nothing gets a message of its own.
    static void show(const std::exception_ptr& error);

protected:
    bool run() override;

private:
    QString message_;
};
