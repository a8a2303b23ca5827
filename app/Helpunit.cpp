#include "app/Helpunit.h"

#include "platform/FormSetup.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
