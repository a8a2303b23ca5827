// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Helpunit.h"

#include "app/Helpunit.h"

#include "platform/FormSetup.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::THelpForm>())
{
    ui->setupUi(this);
    setUpForm(this);
}

THelpForm::~THelpForm() = default;
