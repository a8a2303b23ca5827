// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Colorbunkai.h"

#include "decompose/Colorbunkai.h"

#include "picturefiles/OpenPictureFile.h"
#include "decompose/DecompositionNumbers.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

TColorBunkaiForm* ColorBunkaiForm = nullptr;

namespace {
constexpr int kStartCentre = 150;
constexpr int kTickMilliseconds = 25;

// What the decomposition keeps between handlers; the window's constructor starts it afresh.
struct ColorbunkaiState {
    // Centre of the selected square, in Image1's pixels.
    int selCenterX = 0;
    int selCenterY = 0;
    // animPos, animPhase and animMerging: where the split or merge stands between ticks.
    DecompositionAnimation animation;
};
ColorbunkaiState colorbunkai;
}  // namespace

TColorBunkaiForm::TColorBunkaiForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TColorBunkaiForm>())
{
    colorbunkai = {};
    ui->setupUi(this);
    setUpForm(this);
    // The decomposition covers the picture only once a split has started.
    ui->Image2->hide();

    // Precise, so that the sweep keeps its pace; it runs on while the window is hidden.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(kTickMilliseconds);

    connectHandler(ui->Button1, &QPushButton::clicked, this, &TColorBunkaiForm::Button1Click);
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TColorBunkaiForm::Button2Click);
    connectHandler(ui->Button3, &QPushButton::clicked, this, &TColorBunkaiForm::Button3Click);
    for (ImageArea* area : {ui->Image1, ui->Image2})
        connectHandler(area, &ImageArea::mousePressed, this, &TColorBunkaiForm::Image1MouseDown);
    connectHandler(&Timer1, &QTimer::timeout, this, &TColorBunkaiForm::Timer1Timer);
}

TColorBunkaiForm::~TColorBunkaiForm() = default;

QPoint TColorBunkaiForm::selectionCentre() { return {colorbunkai.selCenterX, colorbunkai.selCenterY}; }

const DecompositionAnimation& TColorBunkaiForm::animationState() { return colorbunkai.animation; }

// The window background as the desktop's colour scheme has it, in RGB.
ColorValue TColorBunkaiForm::windowBackground() const
{
    const QColor base = palette().color(QPalette::Base);
    return rgbColor(base.red(), base.green(), base.blue());
}

void TColorBunkaiForm::FormShow() { ui->Button2->setEnabled(false); }

// Only a loaded picture resets the view: after a name that names no picture the old picture is
// still shown with its outline, and a new outline around the start centre would be a second one.
// An animation still running goes on unseen.
void TColorBunkaiForm::Button1Click()
{
    ImageArea* picture = ui->Image1;
    if (OpenPictureFile(OpenPictureDialog1, *picture) != PictureOpenResult::Loaded) return;
    ui->Image2->hide();
    picture->show();
    drawSelectionOutline(picture->canvas(), kStartCentre, kStartCentre);
    colorbunkai.selCenterX = kStartCentre;
    colorbunkai.selCenterY = kStartCentre;
    ui->Button2->setEnabled(true);
    ui->Button3->setEnabled(false);
}

// A press on Image2 gives Image2's own position, taken as a position on Image1: the outline moves
// unseen beneath the decomposition. Before a picture is loaded there is nothing to select.
void TColorBunkaiForm::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    ImageArea* pictureArea = ui->Image1;
    if (!pictureArea->hasPicture()) return;
    Bitmap& picture = pictureArea->canvas();
    drawSelectionOutline(picture, colorbunkai.selCenterX, colorbunkai.selCenterY);
    drawSelectionOutline(picture, x, y);
    colorbunkai.selCenterX = x;
    colorbunkai.selCenterY = y;
}

void TColorBunkaiForm::Button2Click()
{
    ui->Button2->setEnabled(false);
    ui->Button3->setEnabled(true);
    ImageArea* picture = ui->Image1;
    ImageArea* decomposition = ui->Image2;
    picture->hide();
    copyRegionForSplit(decomposition->canvas(), picture->canvas(), colorbunkai.selCenterX, colorbunkai.selCenterY, windowBackground());
    decomposition->show();
    startSplit(colorbunkai.animation);
    Timer1.start();
}

// The merge works on what Image2 shows, finished split or not.
void TColorBunkaiForm::Button3Click()
{
    ui->Button2->setEnabled(true);
    ui->Button3->setEnabled(false);
    startMerge(colorbunkai.animation);
    Timer1.start();
}

// One column or row per tick; the image area repaints what the tick changed.
void TColorBunkaiForm::Timer1Timer()
{
    if (animationTick(ui->Image2->canvas(), colorbunkai.animation, windowBackground())) Timer1.stop();
}

// The centre pixel is read where the pupil clicked, which the outline, 150 pixels away, never
// covers; while the split picture is shown, its centre and the two copies as the sweep left them.
std::string TColorBunkaiForm::numbersReport() const
{
    DecompositionNumbers numbers;
    const Bitmap* picture = ui->Image1->picture();
    numbers.pictureLoaded = picture != nullptr;
    numbers.centreX = colorbunkai.selCenterX;
    numbers.centreY = colorbunkai.selCenterY;
    // A read outside the picture gives 0xFFFFFFFF, beyond every colour value: no pixel there.
    if (const ColorValue centre = picture ? picture->pixel(colorbunkai.selCenterX, colorbunkai.selCenterY) : 0xFFFFFFFF;
        centre <= kColorMask)
        numbers.centrePixel = centre;
    const Bitmap* split = ui->Image2->picture();
    if (split && !ui->Image2->isHidden())
        numbers.sweep = SweepNumbers{colorbunkai.animation,
                                     split->pixel(kSplitCentre, kSplitCentre),
                                     split->pixel(kSplitCentre + kSplitCopyOffset, kSplitCentre),
                                     split->pixel(kSplitCentre, kSplitCentre + kSplitCopyOffset)};
    return decompositionReport(numbers);
}
