#include "picture/Gazouunit.h"

#include "platform/FormSetup.h"

TGazouForm* GazouForm = nullptr;

TGazouForm::TGazouForm(QWidget* parent) : PixenForm(parent)
{
    ui.setupUi(this);
    setUpForm(this);
    // Holds the snapshot that the mosaic reads in question mode; it is never shown.
    ui.Image3->hide();
}
