/*
 * Defines the wait window's instance and builds it from its form.
 */
#include "app/Waitunit.h"

#include "platform/FormSetup.h"

TWaitForm* WaitForm = nullptr;

TWaitForm::TWaitForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
