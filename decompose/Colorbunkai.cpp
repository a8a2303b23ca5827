#include "decompose/Colorbunkai.h"

#include "platform/FormSetup.h"

TColorBunkaiForm* ColorBunkaiForm = nullptr;

TColorBunkaiForm::TColorBunkaiForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
}
