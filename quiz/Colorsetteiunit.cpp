#include "quiz/Colorsetteiunit.h"

#include "platform/FormSetup.h"

TColorSetteiForm* ColorSetteiForm = nullptr;

TColorSetteiForm::TColorSetteiForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
