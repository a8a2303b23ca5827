#include "plane/Grad.h"

#include "platform/FormSetup.h"

TGradForm* GradForm = nullptr;

TGradForm::TGradForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
