#pragma once
#include "platform/PixenForm.h"

#include <memory>

namespace Ui {
class TWaitForm;
}

// The wait window: a please-wait message shown while a long pixel loop runs.
class TWaitForm : public PixenForm {
    Q_OBJECT
public:
    explicit TWaitForm(QWidget* parent = nullptr);
    ~TWaitForm() override;

private:
    std::unique_ptr<Ui::TWaitForm> ui;
};

extern TWaitForm* WaitForm;
