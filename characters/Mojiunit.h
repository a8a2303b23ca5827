#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Mojiunit.h"

class TMojiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TMojiForm(QWidget* parent = nullptr);

    Ui::TMojiForm ui;
};

