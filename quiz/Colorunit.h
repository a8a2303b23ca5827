#pragma once
#include "platform/PixenForm.h"
#include "ui_Colorunit.h"

class TColorForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent = nullptr);

    Ui::TColorForm ui;
};

extern TColorForm* ColorForm;
