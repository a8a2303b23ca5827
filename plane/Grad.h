#pragma once
#include "platform/PixenForm.h"
#include "ui_Grad.h"

class TGradForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGradForm(QWidget* parent = nullptr);

    Ui::TGradForm ui;
};

extern TGradForm* GradForm;
