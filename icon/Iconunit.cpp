#include "icon/Iconunit.h"

#include "platform/FormSetup.h"

TIconForm* IconForm = nullptr;

TIconForm::TIconForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
