#pragma once
#include "platform/PixenForm.h"
#include "ui_Mojiunit.h"

class TMojiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TMojiForm(QWidget* parent = nullptr);

    Ui::TMojiForm ui;
};

extern TMojiForm* MojiForm;
