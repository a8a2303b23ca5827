// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Colorunit.h"

#include "quiz/Colorunit.h"

#include "quiz/QuestionColors.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "quiz/ColorBars.h"
#include "quiz/QuizAnswer.h"
#include "quiz/QuizNumbers.h"
#include "quiz/QuizScore.h"

#include <algorithm>

TColorForm* ColorForm = nullptr;

namespace {
// What the quiz keeps between handlers; the window's constructor starts it afresh.
struct ColorunitState {
    // kNoQuestion, a numbered question 1 … kQuestionCount, or kFreeQuestion: the question set and not yet
    // answered.
    int currentQuestion = kNoQuestion;
    // The numbers window's: the last "正解と得点", until the next question.
    std::optional<QuizAnswer> lastAnswer;
};
ColorunitState colorunit;

constexpr Rect kQuestionPicture{0, 0, 225, 225};
constexpr Rect kSquare{0, 0, 73, 73};
constexpr Rect kBar{0, 0, kQuizBarWidth, kQuizBarHeight};
}  // namespace

TColorForm::TColorForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TColorForm>())
{
    colorunit = {};
    ui->setupUi(this);
    setUpForm(this);

    Bitmap& questionPicture = ui->Image1->canvas();
    questionPicture.setBrushColor(kWhite);
    questionPicture.fillRect(kQuestionPicture);
    for (int primary = 1; primary <= 3; ++primary) {
        primarySquare(primary)->canvas().fillRect(kSquare, pureColor(primary, 255));
        correctControls(primary).square->canvas().fillRect(kSquare, kWhite);
    }

    // The up-downs were bound to their boxes above, so a box's new text reaches its up-down
    // before the redraw reads the amounts.
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(primary);
        const auto redraw = [this, primary] { EditChange(primary); };
        connectHandler(controls.box, &QLineEdit::textChanged, this, redraw);
        connectHandler(correctControls(primary).box, &QLineEdit::textChanged, this, redraw);
        connectHandler(controls.bar, &ImageArea::mousePressed, this,
                       [this, primary](Qt::MouseButton button, int x, int y) { BarMouseDown(primary, button, x, y); });
    }
    const std::array buttons = questionButtons();
    for (int question = 1; question <= kQuestionCount; ++question)
        connectHandler(buttons.at(question - 1), &QPushButton::clicked, this,
                       [this, question] { QuestionButtonClick(question); });
    connectHandler(ui->Button1, &QPushButton::clicked, this, &TColorForm::Button1Click);
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TColorForm::Button2Click);
}

TColorForm::~TColorForm() = default;

PrimaryControlSet TColorForm::primaryControls() const { return primaryControlsOf(*ui); }

PrimaryControls TColorForm::primaryControls(int primary) const
{
    return primaryControls().at(static_cast<std::size_t>(primary - 1));
}

ImageArea* TColorForm::primarySquare(int primary) const
{
    return std::array{ui->Image2, ui->Image3, ui->Image4}.at(static_cast<std::size_t>(primary - 1));
}

TColorForm::CorrectControls TColorForm::correctControls(int primary) const
{
    const std::array<CorrectControls, 3> primaries{{
        {ui->Edit4, ui->Image6, ui->Image12},
        {ui->Edit5, ui->Image7, ui->Image13},
        {ui->Edit6, ui->Image8, ui->Image14},
    }};
    return primaries.at(static_cast<std::size_t>(primary - 1));
}

std::array<QPushButton*, kQuestionCount> TColorForm::questionButtons() const
{
    return {ui->Button3, ui->Button4, ui->Button5, ui->Button6, ui->Button7, ui->Button8, ui->Button9, ui->Button10};
}

std::array<QLineEdit*, kQuestionCount> TColorForm::scoreBoxes() const
{
    return {ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14};
}

// The pupil's side always follows the amounts, so drawing it on every showing changes nothing
// after the first, which shows the full primaries, a white mix and full bars.
void TColorForm::FormShow()
{
    for (int primary = 1; primary <= 3; ++primary) EditChange(primary);
}

void TColorForm::EditChange(int primary)
{
    const PrimaryControls controls = primaryControls(primary);
    const int amount = controls.upDown->position();
    primarySquare(primary)->canvas().fillRect(kSquare, pureColor(primary, amount));
    ui->Image5->canvas().fillRect(kQuestionPicture, mixedColor(primaryControls()));
    drawQuizBar(controls.bar->canvas(), amount, pureColor(primary, 255));
}

// Any button; the press alone counts, so dragging over the bar changes nothing.
void TColorForm::BarMouseDown(int primary, Qt::MouseButton, int, int y)
{
    primaryControls(primary).upDown->setPosition(quizBarAmountAtRow(y));
}

// The caller has set the question picture's brush to the new question colour.
void TColorForm::NewQuestion()
{
    ui->Image1->canvas().fillRect(kQuestionPicture);
    for (int primary = 1; primary <= 3; ++primary) {
        const CorrectControls correct = correctControls(primary);
        correct.box->clear();
        correct.square->canvas().fillRect(kSquare, kWhite);
        correct.bar->canvas().fillRect(kBar, kWhite);
        primaryControls(primary).upDown->setPosition(255);
    }
    ui->Edit16->clear();
    colorunit.lastAnswer.reset();
}

// The colour is read from the set now, so a colour the teacher has just stored is asked next.
// A value beyond 24 bits, possible only from a hand-edited file, is painted with its low 24 bits.
void TColorForm::QuestionButtonClick(int question)
{
    ui->Image1->canvas().setBrushColor(static_cast<ColorValue>(questionColors.entry(question)));
    NewQuestion();
    colorunit.currentQuestion = question;
}

// A cancelled dialog still starts a free question, of the colour the picture already shows.
void TColorForm::Button1Click()
{
    if (ColorDialog1.execute()) ui->Image1->canvas().setBrushColor(ColorDialog1.color());
    NewQuestion();
    colorunit.currentQuestion = kFreeQuestion;
}

// The correct amounts come from the question picture itself, also when no question is pending.
void TColorForm::Button2Click()
{
    std::array<int, 3> mixedAmounts{};
    std::ranges::transform(primaryControls(), mixedAmounts.begin(),
                           [](const PrimaryControls& controls) { return controls.upDown->position(); });
    const ColorValue questionColor = ui->Image1->canvas().pixel(10, 10);
    const QuizAnswer answer = answerQuiz(questionColor, mixedAmounts, colorunit.currentQuestion);
    for (int primary = 1; primary <= 3; ++primary) {
        const CorrectControls correct = correctControls(primary);
        const int amount = answer.correctAmounts.at(primary - 1);
        correct.box->setText(QString::number(amount));
        correct.square->canvas().fillRect(kSquare, pureColor(primary, amount));
        drawQuizBar(correct.bar->canvas(), amount, pureColor(primary, 255));
    }

    if (answer.freeScore) ui->Edit16->setText(QString::number(*answer.freeScore));
    if (answer.scoredQuestion != 0) {
        const std::array boxes = scoreBoxes();
        boxes.at(answer.scoredQuestion - 1)->setText(QString::number(answer.distance.score));
        questionButtons().at(answer.scoredQuestion - 1)->setEnabled(false);
        std::array<std::string, kQuestionCount> scores;
        std::ranges::transform(boxes, scores.begin(), [](const QLineEdit* box) { return box->text().toStdString(); });
        ui->Edit15->setText(QString::number(scoreTotal(scores)));
    }
    colorunit.lastAnswer = answer;
    colorunit.currentQuestion = kNoQuestion;
}

std::string TColorForm::numbersReport() const { return quizReport({mixedColor(primaryControls()), colorunit.lastAnswer}); }
