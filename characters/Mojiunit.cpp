#include "characters/Mojiunit.h"

#include "platform/FormSetup.h"

TMojiForm* MojiForm = nullptr;

TMojiForm::TMojiForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
    // Work area for the small bitmap of the character; it is never shown.
    ui.Image3->hide();
}
