#include "picture/Gazouunit.h"

#include "platform/FormSetup.h"

TGazouForm* GazouForm = nullptr;

TGazouForm::TGazouForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
