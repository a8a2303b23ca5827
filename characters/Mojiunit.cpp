#include "characters/Mojiunit.h"

#include "platform/FormSetup.h"

TMojiForm* MojiForm = nullptr;

TMojiForm::TMojiForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
