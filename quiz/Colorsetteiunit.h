#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Colorsetteiunit.h"

class TColorSetteiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorSetteiForm(QWidget* parent = nullptr);

    Ui::TColorSetteiForm ui;
};

