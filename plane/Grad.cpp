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
    // The primary set by hand: 1 red, 2 green, 3 blue; 0 until the window is first shown.
    int manualColor = 0;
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

    const std::array radioButtons{ui->RadioButton1, ui->RadioButton2, ui->RadioButton3};
    for (int color = 1; color <= 3; ++color)
        connectHandler(radioButtons[color - 1], &QRadioButton::clicked, this, [this, color] { RadioButtonClick(color); });
    connectHandler(ui->TrackBar1, &QSlider::valueChanged, this, &TGradForm::TrackBar1Change);
    connectHandler(ui->Image1, &ImageArea::mousePressed, this, &TGradForm::Image1MouseDown);
    connectHandler(ui->Button1, &QPushButton::clicked, this, &TGradForm::Button1Click);
}

TGradForm::~TGradForm() = default;

void TGradForm::DrawPlane(int color)
{
    drawColorPlane({ui->Image2->canvas(), ui->Image3->canvas(), ui->Image4->canvas(), ui->Image1->canvas()}, color,
                manualAmount(ui->TrackBar1->value()));
}

// Each showing starts again from red; the red button is checked too, so the buttons always
// name the primary the plane is drawn for.
void TGradForm::FormShow()
{
    grad.manualColor = 1;
    ui->RadioButton1->setChecked(true);
    DrawPlane(grad.manualColor);
    ui->Image5->createPicture();  // the sample is white until the first click
}

void TGradForm::RadioButtonClick(int color)
{
    grad.manualColor = color;
    DrawPlane(grad.manualColor);
}

void TGradForm::TrackBar1Change() { DrawPlane(grad.manualColor); }

void TGradForm::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    if (!isManualPrimary(grad.manualColor)) return;
    const int column = std::min(x, 255);
    const int row = std::min(y, 255);
    const ColorValue color = planeColor(grad.manualColor, manualAmount(ui->TrackBar1->value()), 255 - column, 255 - row);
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
