#include "app/Pixen_main.h"

#include "app/Helpunit.h"
#include "app/QuestionColorFile.h"
#include "app/StartKey.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "platform/FormSetup.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>

#include <array>

TForm1* Form1 = nullptr;
QuestionColorSet questionColors = QuestionColorSet::builtIn();
QString questionFilePath;

void LoadQuestionColors()
{
    questionColors = QuestionColorSet::builtIn();
    questionFilePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Mondai.col"));
    readQuestionColorFile(questionFilePath, questionColors);
}

void SaveQuestionColors() { writeQuestionColorFile(questionFilePath, questionColors); }

namespace {
// The exercise windows in the order of the buttons Button3 .. Button8, which is also the order
// of the start key's tens digits 0 .. 5.
std::array<QDialog*, 6> exerciseWindows()
{
    return {ColorBunkaiForm, GradForm, ColorForm, MojiForm, GazouForm, IconForm};
}

constexpr int kSettingsDigit = 9;
}  // namespace

// Once a window closes, the launcher takes the keyboard back, so Return in the start key box
// works again at once, also on desktops that do not hand the focus back themselves.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      showModal([this](QDialog* window) {
          window->exec();
          activateWindow();
      })
{
    LoadQuestionColors();
    ui.setupUi(this);
    setUpForm(this);
    applyDesignedLook(this);  // the launcher is on screen from the start

    connect(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    const std::array exerciseButtons{ui.Button3, ui.Button4, ui.Button5, ui.Button6, ui.Button7, ui.Button8};
    for (int index = 0; index < static_cast<int>(exerciseButtons.size()); ++index)
        connect(exerciseButtons[index], &QPushButton::clicked, this, [this, index] { showExercise(index); });
    ui.Edit1->installEventFilter(this);
    ui.Edit1->setFocus();
}

void TForm1::showExercise(int index) { showModal(exerciseWindows().at(index)); }

void TForm1::Button1Click()
{
    const int digit = startKeyTensDigit(ui.Edit1->text().toStdString());
    if (digit >= 0 && digit < static_cast<int>(exerciseWindows().size()))
        showExercise(digit);
    else if (digit == kSettingsDigit)
        showModal(ColorSetteiForm);
}

void TForm1::Button2Click() { showModal(HelpForm); }

void TForm1::Edit1KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Button1Click();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The key still reaches the box afterwards.
    if (watched == ui.Edit1 && event->type() == QEvent::KeyPress)
        Edit1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}
