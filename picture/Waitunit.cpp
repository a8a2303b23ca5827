// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Waitunit.h"

#include "picture/Waitunit.h"

#include "picture/WaitWindow.h"
#include "platform/FormSetup.h"

#include <QCoreApplication>
#include <QScopeGuard>

TWaitForm* WaitForm = nullptr;

TWaitForm::TWaitForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TWaitForm>())
{
    ui->setupUi(this);
    setUpForm(this);
}

TWaitForm::~TWaitForm() = default;

void runShowingWaitWindow(const std::function<void()>& work)
{
    WaitForm->show();
    const auto hideWaitForm = qScopeGuard([] { WaitForm->hide(); });
    QCoreApplication::processEvents();
    work();
}
