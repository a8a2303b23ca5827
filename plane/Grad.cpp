// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Grad.h"

#include "plane/Grad.h"

#include "plane/ColorPlane.h"
#include "plane/PlaneNumbers.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

#include <algorithm>
#include <array>
#include <optional>

TGradForm* GradForm = nullptr;

namespace {
// What the colour plane keeps between handlers; the window's constructor starts it afresh.
struct GradState {
    // The primary set by hand; none until the window is first shown.
    std::optional<Primary> manualColor;
    // The numbers window's: the last click on the plane and the colour it showed.
    std::optional<ColorAtPoint> lastClick;
};
GradState grad;
}  // namespace

TGradForm::TGradForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TGradForm>())
{
    grad = {};
    ui->setupUi(this);
    ui->TrackBar1->setRange(0, kLastManualPosition);
    setUpForm(this);

    const std::array<std::pair<QRadioButton*, Primary>, 3> radioButtons{
        {{ui->RadioButton1, Primary::Red}, {ui->RadioButton2, Primary::Green}, {ui->RadioButton3, Primary::Blue}}};
    for (const auto& [button, primary] : radioButtons)
        connectHandler(button, &QRadioButton::clicked, this, [this, color = primary] { RadioButtonClick(color); });
    connectHandler(ui->TrackBar1, &QSlider::valueChanged, this, &TGradForm::TrackBar1Change);
    connectHandler(ui->Image1, &ImageArea::mousePressed, this, &TGradForm::Image1MouseDown);
    connectHandler(ui->Button1, &QPushButton::clicked, this, &TGradForm::Button1Click);
}

TGradForm::~TGradForm() = default;

void TGradForm::DrawPlane(Primary color)
{
    drawColorPlane({ui->Image2->canvas(), ui->Image3->canvas(), ui->Image4->canvas(), ui->Image1->canvas()}, color,
                manualAmount(ui->TrackBar1->value()));
}

// Each showing starts again from red; the red button is checked too, so the buttons always
// name the primary the plane is drawn for.
void TGradForm::FormShow()
{
    grad.manualColor = Primary::Red;
    ui->RadioButton1->setChecked(true);
    DrawPlane(Primary::Red);
    ui->Image5->createPicture();  // the sample is white until the first click
}

void TGradForm::RadioButtonClick(Primary color)
{
    grad.manualColor = color;
    DrawPlane(color);
}

void TGradForm::TrackBar1Change()
{
    if (grad.manualColor) DrawPlane(*grad.manualColor);
}

void TGradForm::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    if (!grad.manualColor) return;
    const int column = std::min(x, 255);
    const int row = std::min(y, 255);
    const ColorValue color = planeColor(*grad.manualColor, manualAmount(ui->TrackBar1->value()), 255 - column, 255 - row);
    ui->Image5->canvas().fillRect({0, 0, 120, 120}, color);
    grad.lastClick = ColorAtPoint{column, row, color};
}

std::string TGradForm::numbersReport() const
{
    return planeReport({grad.manualColor, manualAmount(ui->TrackBar1->value()), grad.lastClick});
}

void TGradForm::Button1Click()
{
    emit emptyStartKeyRequested();
    close();
}
