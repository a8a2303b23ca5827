/*
 * Places each form when it is shown, runs it modally for the launcher, and ignores Escape.
 */
#include "platform/PixenForm.h"

#include "platform/FormSetup.h"

#include <QKeyEvent>

void PixenForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The look is applied only once, but placement and FormShow repeat on every change from
        // hidden to shown.
        if (!shownBefore_) applyDesignedLook(this);
        shownBefore_ = true;
        placeWindow(this);
        FormShow();
    }
    QDialog::setVisible(visible);
}

bool PixenForm::run()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    FormActivate();
    return exec() == QDialog::Accepted;
}

void PixenForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
