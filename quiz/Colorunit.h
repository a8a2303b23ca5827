#pragma once
#include "quiz/QuestionColorSet.h"
#include "platform/ColorDialog.h"
#include "platform/PixenForm.h"
#include "quiz/PrimaryControls.h"

#include <array>
#include <memory>

class QPushButton;
namespace Ui {
class TColorForm;
}

// The colour mixing quiz: a question colour is set as the target, the pupil mixes it from three
// amounts of red, green and blue, and the answer shows the correct amounts and scores the mix.
// Primaries are numbered 1 red, 2 green, 3 blue; questions 1 … 8 are the numbered buttons.
class TColorForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent = nullptr);
    ~TColorForm() override;

    void FormShow() override;  // the pupil's side drawn from the amounts
    // Edit1Change … Edit3Change: the pupil's square, bar and the mixed colour follow an amount.
    void EditChange(int primary);
    // Image9MouseDown … Image11MouseDown: a press on the pupil's bar sets that amount roughly.
    void BarMouseDown(int primary, Qt::MouseButton button, int x, int y);
    // Button3Click … Button10Click: question N's colour as the target, the amounts back to 255.
    void QuestionButtonClick(int question);
    void Button1Click();  // 「自由」: a target colour chosen in the colour dialog
    void Button2Click();  // 「正解と得点」: shows the correct amounts and scores the mix
    void NewQuestion();

    std::string numbersReport() const override;

    ColorDialog ColorDialog1{this};

private:
    // The correct side of one primary, filled by the answer.
    struct CorrectControls {
        QLineEdit* box;
        ImageArea* square;
        ImageArea* bar;
    };

    PrimaryControlSet primaryControls() const;
    PrimaryControls primaryControls(int primary) const;
    ImageArea* primarySquare(int primary) const;
    CorrectControls correctControls(int primary) const;
    std::array<QPushButton*, kQuestionCount> questionButtons() const;
    std::array<QLineEdit*, kQuestionCount> scoreBoxes() const;

    std::unique_ptr<Ui::TColorForm> ui;
};

extern TColorForm* ColorForm;
