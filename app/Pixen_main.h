#pragma once
#include "app/QuestionColorSet.h"
#include "ui_Pixen_main.h"

#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

// The launcher: six exercise buttons, help, and the start key whose tens digit opens a window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Edit1KeyDown(int key);

    // How a window is shown; tests replace it to see which window was asked for.
    std::function<void(QDialog* window)> showModal;

    Ui::TForm1 ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showExercise(int index);
};

extern TForm1* Form1;

// The question colours every quiz window reads, and the file they are kept in beside the program.
extern QuestionColorSet questionColors;
extern QString questionFilePath;
void LoadQuestionColors();
void SaveQuestionColors();
