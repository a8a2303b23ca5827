#pragma once
#include "app/Windows.h"
#include "platform/ColorDialog.h"
#include "platform/PixenForm.h"
#include "ui_Colorunit.h"

#include <array>

// The colour mixing quiz: a question colour is set as the target, the pupil mixes it from three
// amounts of red, green and blue, and the answer shows the correct amounts and scores the mix.
// Primaries are numbered 1 red, 2 green, 3 blue; questions 1 … 8 are the numbered buttons.
class TColorForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent = nullptr);

    void FormShow() override;
    // Edit1Change … Edit3Change: redraws the pupil's side of one primary from the amounts.
    void EditChange(int primary);
    // Image9MouseDown … Image11MouseDown: a press on the pupil's bar of one primary.
    void BarMouseDown(int primary, Qt::MouseButton button, int x, int y);
    // Button3Click … Button10Click: questions 1 … 8.
    void QuestionButtonClick(int question);
    void Button1Click();
    void Button2Click();
    void NewQuestion();

    Ui::TColorForm ui;
    ColorDialog ColorDialog1{this};

private:
    std::array<QPushButton*, 8> questionButtons() const;
    std::array<QLineEdit*, 8> scoreBoxes() const;
};
