#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Iconunit.h"

class TIconForm : public PixenForm {
    Q_OBJECT
public:
    explicit TIconForm(QWidget* parent = nullptr);

    Ui::TIconForm ui;
};

