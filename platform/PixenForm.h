#pragma once
#include "platform/ModalDialog.h"

#include <QDialog>

#include <string>

// Base of every window but the launcher: a dialog that takes its designed place each time it is
// shown, and closes only by its close box or its own buttons (not by Escape). Closing hides it.
class PixenForm : public QDialog, public ModalDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;

    // Runs when the window goes from hidden to shown; not when it is restored from the task bar.
    virtual void FormShow() {}
    // Runs when the launcher opens the window, after it is shown; not when the window becomes
    // active again after one of its own dialogs or after the pupil comes back from another program.
    virtual void FormActivate() {}

    // The numbers behind what the window shows, as the text of the numbers window; empty for a
    // window that has none. Reading them changes nothing in the window.
    virtual std::string numbersReport() const { return {}; }

signals:
    // What the numbers show may have changed: every handler of the window ends with it.
    void numbersChanged();

protected:
    // The launcher's opening: modal, shown, then opened, until the window closes.
    bool run() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool shownBefore_ = false;
};
