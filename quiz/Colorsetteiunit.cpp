// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Colorsetteiunit.h"

#include "quiz/Colorsetteiunit.h"

#include "quiz/QuestionColors.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "quiz/ColorBars.h"
#include "quiz/SettingsNumbers.h"

#include <array>

TColorSetteiForm* ColorSetteiForm = nullptr;

namespace {
// What the settings window keeps between handlers; the window's constructor fills it afresh.
struct ColorsetteiunitState {
    // The swatches of entries 1 … 8, index 0 for entry 1.
    std::array<ImageArea*, kQuestionCount> swatchImages{};
};
ColorsetteiunitState colorsetteiunit;

constexpr Rect kSwatch{0, 0, 57, 57};

ImageArea* swatch(int entry) { return colorsetteiunit.swatchImages.at(static_cast<std::size_t>(entry - 1)); }
}  // namespace

TColorSetteiForm::TColorSetteiForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TColorSetteiForm>())
{
    ui->setupUi(this);
    setUpForm(this);

    // Painted from the stored set only now: later showings keep what the teacher left in the
    // swatches. A value beyond 24 bits, possible only from a hand-edited file, is painted with
    // its low 24 bits.
    colorsetteiunit = {.swatchImages = {ui->Image1, ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image6, ui->Image7,
                             ui->Image8}};
    for (int entry = 1; entry <= kQuestionCount; ++entry)
        swatch(entry)->canvas().fillRect(kSwatch, static_cast<ColorValue>(questionColors.entry(entry)));

    for (int entry = 1; entry <= kQuestionCount; ++entry)
        connectHandler(swatch(entry), &ImageArea::clicked, this, [this, entry] { SwatchClick(entry); });
    connectHandler(ui->Image12, &ImageArea::clicked, this, [this] { SwatchClick(8); });
    // A new selection by mouse or keyboard, and a click on the item already selected.
    connectHandler(ui->ListBox1, &ListBox::chosen, this, &TColorSetteiForm::ListBox1Click);
    // The up-downs were bound to their boxes above, so a box's new text reaches its up-down
    // before the redraw reads the amounts.
    for (int primary = 1; primary <= 3; ++primary) {
        const PrimaryControls controls = primaryControls(primary);
        connectHandler(controls.box, &QLineEdit::textChanged, this, [this, primary] { EditChange(primary); });
        connectHandler(controls.bar, &ImageArea::mousePressed, this,
                       [this, primary](Qt::MouseButton button, int x, int y) { BarMouseDown(primary, button, x, y); });
    }
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TColorSetteiForm::Button2Click);
    connectHandler(ui->Button1, &QPushButton::clicked, this, &TColorSetteiForm::Button1Click);
}

TColorSetteiForm::~TColorSetteiForm() = default;

PrimaryControlSet TColorSetteiForm::primaryControls() const { return primaryControlsOf(*ui); }

PrimaryControls TColorSetteiForm::primaryControls(int primary) const
{
    return primaryControls().at(static_cast<std::size_t>(primary - 1));
}

// The bars and the preview always follow the amounts, so drawing them on every showing changes
// nothing after the first. The first gives white bars and a black preview for the amounts 0,
// so "決定" never copies an undrawn preview into a swatch.
void TColorSetteiForm::FormShow()
{
    for (int primary = 1; primary <= 3; ++primary) EditChange(primary);
}

int TColorSetteiForm::selectedEntry() const
{
    return ui->ListBox1->chosenRow() + 1;
}

void TColorSetteiForm::selectEntry(int entry)
{
    ui->ListBox1->setCurrentRow(entry - 1);
}

void TColorSetteiForm::ShowSelectedAmounts()
{
    const int entry = selectedEntry();
    if (entry == 0) return;
    const ColorValue color = swatch(entry)->canvas().pixel(10, 10);
    const std::array amounts{redOf(color), greenOf(color), blueOf(color)};
    for (int primary = 1; primary <= 3; ++primary) {
        QLineEdit* box = primaryControls(primary).box;
        const QString text = QString::number(amounts.at(primary - 1));
        if (box->text() != text) box->setText(text);
    }
}

// The picker opens on the colour last chosen in it, not on the swatch's; a cancel still shows
// the swatch's amounts.
void TColorSetteiForm::SwatchClick(int entry)
{
    selectEntry(entry);
    if (ColorDialog1.execute()) swatch(entry)->canvas().fillRect(kSwatch, ColorDialog1.color());
    ShowSelectedAmounts();
}

void TColorSetteiForm::ListBox1Click() { ShowSelectedAmounts(); }

void TColorSetteiForm::BarMouseDown(int primary, Qt::MouseButton, int x, int)
{
    primaryControls(primary).upDown->setPosition(settingsBarAmountAtColumn(x));
}

void TColorSetteiForm::EditChange(int primary)
{
    const PrimaryControls controls = primaryControls(primary);
    drawSettingsBar(controls.bar->canvas(), controls.upDown->position(), pureColor(primary, 255));
    ui->Image12->canvas().fillRect(kSwatch, mixedColor(primaryControls()));
}

void TColorSetteiForm::Button2Click()
{
    const int entry = selectedEntry();
    if (entry == 0) return;
    swatch(entry)->canvas().fillRect(kSwatch, ui->Image12->canvas().pixel(10, 10));
}

// The colours are in use from now on even when the file cannot be written; the window then
// stays open under the error box, so the teacher can try again or close it.
void TColorSetteiForm::Button1Click()
{
    for (int entry = 1; entry <= kQuestionCount; ++entry)
        questionColors.setEntry(entry, static_cast<std::int32_t>(swatch(entry)->canvas().pixel(10, 10)));
    SaveQuestionColors();
    accept();
}

std::string TColorSetteiForm::numbersReport() const
{
    const int entry = selectedEntry();
    const Bitmap* swatchPicture = entry == 0 ? nullptr : swatch(entry)->picture();
    return settingsReport({entry, swatchPicture ? swatchPicture->pixel(10, 10) : kWhite});
}
