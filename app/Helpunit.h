#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Helpunit.h"

class THelpForm : public PixenForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    Ui::THelpForm ui;
};

