#include "quiz/Colorunit.h"

#include "platform/FormSetup.h"

TColorForm* ColorForm = nullptr;

TColorForm::TColorForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
