// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Pixen_main.h"

#include "app/Pixen_main.h"

#include "quiz/QuestionColors.h"
#include "app/StartKey.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "platform/PixenForm.h"

#include <QKeyEvent>

#include <utility>

TForm1* Form1 = nullptr;

namespace {
constexpr int kSettingsDigit = 9;
}

TForm1::TForm1(WindowSource windows, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), windows_(std::move(windows))
{
    LoadQuestionColors();
    ui->setupUi(this);
    setUpForm(this);
    applyDesignedLook(this);  // the launcher is on screen from the start

    connectHandler(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    const std::array exerciseButtons{ui->Button3, ui->Button4, ui->Button5, ui->Button6, ui->Button7, ui->Button8};
    for (std::size_t index = 0; index < exerciseButtons.size(); ++index)
        connectHandler(exerciseButtons[index], &QPushButton::clicked, this,
                       [this, index] { showModal(windows_().exercises.at(index)); });
    ui->Edit1->installEventFilter(this);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

// Once the window closes, the launcher takes the keyboard back, so Return in the start key box
// works again at once, also on desktops that do not hand the focus back themselves.
void TForm1::showModal(PixenForm* window)
{
    window->execute();
    activateWindow();
}

void TForm1::Button1Click()
{
    const int digit = startKeyTensDigit(ui->Edit1->text().toStdString());
    const LaunchedWindows windows = windows_();
    if (digit >= 0 && digit < static_cast<int>(windows.exercises.size()))
        showModal(windows.exercises.at(static_cast<std::size_t>(digit)));
    else if (digit == kSettingsDigit)
        showModal(windows.settings);
}

void TForm1::Button2Click() { showModal(windows_().help); }

void TForm1::Edit1KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Button1Click();
}

void TForm1::clearStartKey() { ui->Edit1->clear(); }

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The key still reaches the box afterwards.
    if (watched == ui->Edit1 && event->type() == QEvent::KeyPress)
        runHandler([this, event] { Edit1KeyDown(static_cast<QKeyEvent*>(event)->key()); });
    return QWidget::eventFilter(watched, event);
}
