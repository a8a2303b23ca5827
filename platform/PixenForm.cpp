#include "platform/PixenForm.h"

#include "platform/FormSetup.h"

void PixenForm::setVisible(bool visible)
{
    if (visible && !isVisible()) placeWindow(this);
    QDialog::setVisible(visible);
}
