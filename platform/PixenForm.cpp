#include "platform/PixenForm.h"

#include "platform/FormSetup.h"

void PixenForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!shownBefore_) applyDesignedLook(this);
        shownBefore_ = true;
        placeWindow(this);
    }
    QDialog::setVisible(visible);
}
