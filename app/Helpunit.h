#pragma once
#include "platform/PixenForm.h"
#include "ui_Helpunit.h"

class THelpForm : public PixenForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    Ui::THelpForm ui;
};

extern THelpForm* HelpForm;
