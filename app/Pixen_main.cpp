// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Pixen_main.h"

#include "app/Pixen_main.h"

#include "app/StartKey.h"
#include "app/WindowList.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "platform/PixenForm.h"
#include "quiz/QuestionColors.h"

#include <QKeyEvent>
#include <QPushButton>

#include <utility>

TForm1* Form1 = nullptr;

TForm1::TForm1(WindowBuilder buildWindows, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), buildWindows_(std::move(buildWindows))
{
    LoadQuestionColors();
    ui->setupUi(this);
    setUpForm(this);
    applyDesignedLook(this);  // the launcher is on screen from the start

    connectHandler(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    for (const WindowRow& row : windowRows()) {
        if (row.launcherButton.empty()) continue;
        auto* button = findChild<QPushButton*>(QString::fromUtf8(row.launcherButton));
        connectHandler(button, &QPushButton::clicked, this, [this, &row] { showModal(row); });
    }
    ui->Edit1->installEventFilter(this);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

// Once the window closes, the launcher takes the keyboard back, so Return in the start key box
// works again at once, also on desktops that do not hand the focus back themselves.
void TForm1::showModal(const WindowRow& row)
{
    buildWindows_();
    row.window()->execute();
    activateWindow();
}

void TForm1::Button1Click()
{
    if (const WindowRow* row = windowForStartKeyDigit(startKeyTensDigit(ui->Edit1->text().toStdString())))
        showModal(*row);
}

void TForm1::Button2Click() { showModal(*windowRowNamed("HelpForm")); }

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
