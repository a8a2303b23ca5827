#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Gazouunit.h"

class TGazouForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGazouForm(QWidget* parent = nullptr);

    Ui::TGazouForm ui;
};

