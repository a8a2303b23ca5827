#pragma once
#include "platform/PixenForm.h"

#include <memory>

namespace Ui {
class THelpForm;
}

// The help window: the fixed text that explains every exercise and the start keys.
class THelpForm : public PixenForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);
    ~THelpForm() override;

    void FormShow() override;

private:
    std::unique_ptr<Ui::THelpForm> ui;
    bool addedExercisesListed_ = false;
};

extern THelpForm* HelpForm;
