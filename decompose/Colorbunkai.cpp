#include "decompose/Colorbunkai.h"

#include "platform/FormSetup.h"

TColorBunkaiForm* ColorBunkaiForm = nullptr;

TColorBunkaiForm::TColorBunkaiForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
    // The decomposition covers the picture only once a split has started.
    ui.Image2->hide();
}
