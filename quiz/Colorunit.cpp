#include "quiz/Colorunit.h"

#include "app/QuestionColors.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "quiz/ColorBars.h"
#include "quiz/QuizScore.h"

#include <algorithm>

TColorForm* ColorForm = nullptr;

namespace {
// 0: no question pending; 1 … 8: that numbered question is set and not yet answered;
// 100: a free question is set and not yet answered.
int currentQuestion = 0;
constexpr int kFreeQuestion = 100;

constexpr Rect kQuestionPicture{0, 0, 225, 225};
constexpr Rect kSquare{0, 0, 73, 73};
constexpr Rect kBar{0, 0, kQuizBarWidth, kQuizBarHeight};

// The controls of one primary, on the pupil's side and on the correct side.
struct PrimaryControls {
    QLineEdit* box;
    UpDown* upDown;
    ImageArea* square;
    ImageArea* bar;
    QLineEdit* correctBox;
    ImageArea* correctSquare;
    ImageArea* correctBar;
};

PrimaryControls primaryControls(const Ui::TColorForm& ui, int primary)
{
    const std::array<PrimaryControls, 3> primaries{{
        {ui.Edit1, ui.UpDown1, ui.Image2, ui.Image9, ui.Edit4, ui.Image6, ui.Image12},
        {ui.Edit2, ui.UpDown2, ui.Image3, ui.Image10, ui.Edit5, ui.Image7, ui.Image13},
        {ui.Edit3, ui.UpDown3, ui.Image4, ui.Image11, ui.Edit6, ui.Image8, ui.Image14},
    }};
    return primaries.at(static_cast<std::size_t>(primary - 1));
}

ColorValue mixedColor(const Ui::TColorForm& ui)
{
    return rgbColor(ui.UpDown1->position(), ui.UpDown2->position(), ui.UpDown3->position());
}
}  // namespace

TColorForm::TColorForm(QWidget* parent) : PixenForm(parent)
{
    currentQuestion = 0;
    ui.setupUi(this);
    setUpForm(this);

    ui.Image1->canvas().setBrushColor(kWhite);
    ui.Image1->canvas().fillRect(kQuestionPicture);
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(ui, primary);
        controls.square->canvas().fillRect(kSquare, pureColor(primary, 255));
        controls.correctSquare->canvas().fillRect(kSquare, kWhite);
    }

    // The up-downs were bound to their boxes above, so a box's new text reaches its up-down
    // before the redraw reads the amounts.
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(ui, primary);
        const auto redraw = [this, primary] { EditChange(primary); };
        connectHandler(controls.box, &QLineEdit::textChanged, this, redraw);
        connectHandler(controls.correctBox, &QLineEdit::textChanged, this, redraw);
        connectHandler(controls.bar, &ImageArea::mousePressed, this,
                       [this, primary](Qt::MouseButton button, int x, int y) { BarMouseDown(primary, button, x, y); });
    }
    const std::array buttons = questionButtons();
    for (int question = 1; question <= 8; ++question)
        connectHandler(buttons.at(question - 1), &QPushButton::clicked, this,
                       [this, question] { QuestionButtonClick(question); });
    connectHandler(ui.Button1, &QPushButton::clicked, this, &TColorForm::Button1Click);
    connectHandler(ui.Button2, &QPushButton::clicked, this, &TColorForm::Button2Click);
}

std::array<QPushButton*, 8> TColorForm::questionButtons() const
{
    return {ui.Button3, ui.Button4, ui.Button5, ui.Button6, ui.Button7, ui.Button8, ui.Button9, ui.Button10};
}

std::array<QLineEdit*, 8> TColorForm::scoreBoxes() const
{
    return {ui.Edit7, ui.Edit8, ui.Edit9, ui.Edit10, ui.Edit11, ui.Edit12, ui.Edit13, ui.Edit14};
}

// The pupil's side always follows the amounts, so drawing it on every showing changes nothing
// after the first, which shows the full primaries, a white mix and full bars.
void TColorForm::FormShow()
{
    for (int primary = 1; primary <= 3; ++primary) EditChange(primary);
}

void TColorForm::EditChange(int primary)
{
    const PrimaryControls controls = primaryControls(ui, primary);
    const int amount = controls.upDown->position();
    controls.square->canvas().fillRect(kSquare, pureColor(primary, amount));
    ui.Image5->canvas().fillRect(kQuestionPicture, mixedColor(ui));
    drawQuizBar(controls.bar->canvas(), amount, pureColor(primary, 255));
}

// Any button; the press alone counts, so dragging over the bar changes nothing.
void TColorForm::BarMouseDown(int primary, Qt::MouseButton, int, int y)
{
    primaryControls(ui, primary).upDown->setPosition(quizBarAmountAtRow(y));
}

// The caller has set the question picture's brush to the new question colour.
void TColorForm::NewQuestion()
{
    ui.Image1->canvas().fillRect(kQuestionPicture);
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(ui, primary);
        controls.correctBox->clear();
        controls.correctSquare->canvas().fillRect(kSquare, kWhite);
        controls.correctBar->canvas().fillRect(kBar, kWhite);
        controls.upDown->setPosition(255);
    }
    ui.Edit16->clear();
}

// The colour is read from the set now, so a colour the teacher has just stored is asked next.
// A value beyond 24 bits, possible only from a hand-edited file, is painted with its low 24 bits.
void TColorForm::QuestionButtonClick(int question)
{
    ui.Image1->canvas().setBrushColor(static_cast<ColorValue>(questionColors.entry(question)));
    NewQuestion();
    currentQuestion = question;
}

// A cancelled dialog still starts a free question, of the colour the picture already shows.
void TColorForm::Button1Click()
{
    if (ColorDialog1.execute()) ui.Image1->canvas().setBrushColor(ColorDialog1.color());
    NewQuestion();
    currentQuestion = kFreeQuestion;
}

// The correct amounts come from the question picture itself, also when no question is pending.
void TColorForm::Button2Click()
{
    const ColorValue question = ui.Image1->canvas().pixel(10, 10);
    const std::array correctAmounts{redOf(question), greenOf(question), blueOf(question)};
    std::array<int, 3> differences{};
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(ui, primary);
        const int correct = correctAmounts.at(primary - 1);
        controls.correctBox->setText(QString::number(correct));
        controls.correctSquare->canvas().fillRect(kSquare, pureColor(primary, correct));
        drawQuizBar(controls.correctBar->canvas(), correct, pureColor(primary, 255));
        differences.at(primary - 1) = correct - controls.upDown->position();
    }
    const int score = quizScore(differences[0], differences[1], differences[2]);

    if (currentQuestion == kFreeQuestion) {
        ui.Edit16->setText(QString::number(freeQuestionScore(score)));
    } else if (currentQuestion != 0) {
        scoreBoxes().at(currentQuestion - 1)->setText(QString::number(score));
        questionButtons().at(currentQuestion - 1)->setEnabled(false);
        std::array<std::string, 8> scores;
        std::ranges::transform(scoreBoxes(), scores.begin(), [](const QLineEdit* box) { return box->text().toStdString(); });
        ui.Edit15->setText(QString::number(scoreTotal(scores)));
    }
    currentQuestion = 0;
}
