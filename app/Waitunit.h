/*
 * Declares the wait window, whose generated form controls stay public.
 */
#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Waitunit.h"

class TWaitForm : public PixenForm {
    Q_OBJECT
public:
    explicit TWaitForm(QWidget* parent = nullptr);

    Ui::TWaitForm ui;
};

