#include "app/Helpunit.h"

#include "platform/FormSetup.h"
#include "ui_Helpunit.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::THelpForm>())
{
    ui->setupUi(this);
    setUpForm(this);
}

THelpForm::~THelpForm() = default;
