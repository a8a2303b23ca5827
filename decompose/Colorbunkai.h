#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Colorbunkai.h"

class TColorBunkaiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorBunkaiForm(QWidget* parent = nullptr);

    Ui::TColorBunkaiForm ui;
};

