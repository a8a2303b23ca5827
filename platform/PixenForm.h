#pragma once
#include <QDialog>

// Base of every window but the launcher: a dialog that takes its designed place each time it
// is shown. Closing only hides it.
class PixenForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;

private:
    bool shownBefore_ = false;
};
