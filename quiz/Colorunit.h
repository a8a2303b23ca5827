#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Colorunit.h"

class TColorForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent = nullptr);

    Ui::TColorForm ui;
};

