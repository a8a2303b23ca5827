#include "picture/Gazouunit.h"

#include "app/OpenPictureFile.h"
#include "app/Waitunit.h"
#include "picture/EnlargeBand.h"
#include "picture/GreyLevels.h"
#include "picture/Mosaic.h"
#include "picture/Tint.h"
#include "picture/VisibleSquare.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <array>
#include <cstdlib>
#include <utility>

TGazouForm* GazouForm = nullptr;

namespace {
constexpr int ModeEnlarge = 0;
constexpr int ModeDragging = 1;
constexpr int ModeTint = 2;
constexpr int ModeLevels = 3;
constexpr int ModeMosaic = 10;
constexpr int ModeQuestion = 11;

int pictureMode = ModeEnlarge;
// Where ScrollBox1 stood when the question began; hiding the picture scrolls it back to 0.
int savedScrollX = 0;
int savedScrollY = 0;
// The drag, in picture coordinates: its press point, the x the band was last drawn for, and
// the side last computed.
int dragStartX = 0;
int dragStartY = 0;
int dragLastX = 0;
int dragSide = 0;

int tintItemOf(const QComboBox* box) { return tintItemIndex(box->currentText().toStdString()); }
}  // namespace

TGazouForm::TGazouForm(QWidget* parent) : PixenForm(parent)
{
    pictureMode = ModeEnlarge;
    savedScrollX = 0;
    savedScrollY = 0;
    dragStartX = 0;
    dragStartY = 0;
    dragLastX = 0;
    dragSide = 0;

    ui.setupUi(this);
    setUpForm(this);
    // Holds the snapshot that the mosaic reads in question mode; it is never shown.
    ui.Image3->hide();
    for (QComboBox* box : {ui.RCB, ui.GCB, ui.BCB}) {
        for (const std::string_view item : kTintItems) box->addItem(QString::fromUtf8(item.data(), item.size()));
        box->setCurrentIndex(tintItemIndex("0"));
    }

    connectHandler(ui.OpenB, &QPushButton::clicked, this, &TGazouForm::OpenBClick);
    // A mode is entered when its button becomes checked: a click on the button already checked
    // changes nothing, so a second click on "解像度" during a question keeps the question.
    const std::array<std::pair<QRadioButton*, void (TGazouForm::*)()>, 4> modeButtons{{
        {ui.KakudaiRB, &TGazouForm::KakudaiRBClick},
        {ui.MozaikuRB, &TGazouForm::MozaikuRBClick},
        {ui.KaichouRB, &TGazouForm::KaichouRBClick},
        {ui.IroaiRB, &TGazouForm::IroaiRBClick},
    }};
    // The handler is captured by copy-initialising it: clang 14, which builds the fuzz targets,
    // cannot capture a structured binding itself.
    for (const auto& [button, handler] : modeButtons)
        connectHandler(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked) (this->*handler)();
        });
    connectHandler(ui.Edit1, &QLineEdit::textChanged, this, &TGazouForm::Edit1Change);
    connectHandler(ui.Image1, &ImageArea::mousePressed, this, &TGazouForm::Image1MouseDown);
    connectHandler(ui.Image1, &ImageArea::mouseMoved, this, &TGazouForm::Image1MouseMove);
    connectHandler(ui.Image1, &ImageArea::mouseReleased, this, &TGazouForm::Image1MouseUp);
    connectHandler(ui.ShutudaiB, &QPushButton::clicked, this, &TGazouForm::ShutudaiBClick);
    connectHandler(ui.ListBox1, &ListBox::chosen, this, &TGazouForm::ListBox1Click);
    connectHandler(ui.IroaiB, &QPushButton::clicked, this, &TGazouForm::IroaiBClick);
}

void TGazouForm::OpenBClick() { OpenPictureFile(OpenPictureDialog1, *ui.Image1); }

void TGazouForm::KakudaiRBClick() { pictureMode = ModeEnlarge; }

void TGazouForm::MozaikuRBClick()
{
    pictureMode = ModeMosaic;
    DrawMosaic();
}

void TGazouForm::KaichouRBClick() { pictureMode = ModeLevels; }

void TGazouForm::IroaiRBClick() { pictureMode = ModeTint; }

void TGazouForm::Edit1Change() { DrawMosaic(); }

void TGazouForm::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    if (!ui.KakudaiRB->isChecked() || pictureMode != ModeEnlarge) return;
    dragStartX = x;
    dragLastX = x;
    dragStartY = y;
    pictureMode = ModeDragging;
}

// Only the horizontal distance counts: the square lies right of and below the press point.
void TGazouForm::Image1MouseMove(int x, int)
{
    if (!ui.KakudaiRB->isChecked() || pictureMode != ModeDragging) return;
    Bitmap& picture = ui.Image1->canvas();
    dragSide = std::abs(dragLastX - dragStartX);
    drawEnlargeBand(picture, dragStartX, dragStartY, dragSide);
    dragSide = std::abs(x - dragStartX);
    drawEnlargeBand(picture, dragStartX, dragStartY, dragSide);
    dragLastX = x;
}

void TGazouForm::Image1MouseUp(Qt::MouseButton, int x, int)
{
    if (!ui.KakudaiRB->isChecked() || pictureMode != ModeDragging) return;
    pictureMode = ModeEnlarge;
    // The band goes as it was last drawn, so none of it stays inverted when the release comes at
    // another x than the last move.
    Bitmap& picture = ui.Image1->canvas();
    drawEnlargeBand(picture, dragStartX, dragStartY, std::abs(dragLastX - dragStartX));
    dragSide = std::abs(x - dragStartX);
    if (dragSide == 0) return;
    // Nearest neighbour: a small square grows into blocks, a square above 405 drops pixels evenly.
    ui.Image2->canvas().copyRect({0, 0, kVisibleSide, kVisibleSide}, picture,
                                 {dragStartX, dragStartY, dragStartX + dragSide, dragStartY + dragSide});
}

void TGazouForm::DrawMosaic()
{
    const int cellsAsked = ui.UpDown1->position();
    if (!ui.MozaikuRB->isChecked()) return;
    if (pictureMode == ModeQuestion)
        drawMosaic(ui.Image3->canvas(), 0, 0, cellsAsked, ui.Image2->canvas());
    else
        drawMosaic(ui.Image1->canvas(), ui.ScrollBox1->horizontalPosition(), ui.ScrollBox1->verticalPosition(),
                   cellsAsked, ui.Image2->canvas());
}

void TGazouForm::ShutudaiBClick()
{
    if (pictureMode == ModeMosaic) {
        const int h = ui.ScrollBox1->horizontalPosition();
        const int v = ui.ScrollBox1->verticalPosition();
        ui.Image3->canvas().copyRect({0, 0, kVisibleSide, kVisibleSide}, ui.Image1->canvas(),
                                     {h, v, h + kVisibleSide, v + kVisibleSide});
        pictureMode = ModeQuestion;
        savedScrollX = h;
        savedScrollY = v;
        ui.Image1->hide();
        ui.ShutudaiB->setText("戻る");
        return;
    }
    if (pictureMode == ModeQuestion) pictureMode = ModeMosaic;
    ui.Image1->show();
    ui.ScrollBox1->setHorizontalPosition(savedScrollX);
    ui.ScrollBox1->setVerticalPosition(savedScrollY);
    ui.ShutudaiB->setText("出題");
}

void TGazouForm::ListBox1Click()
{
    if (pictureMode != ModeLevels) return;
    const int item = ui.ListBox1->chosenRow();
    RunShowingWaitForm([this, item] {
        drawGreyLevels(ui.Image1->canvas(), ui.ScrollBox1->horizontalPosition(), ui.ScrollBox1->verticalPosition(),
                       item, ui.Image2->canvas());
    });
}

void TGazouForm::IroaiBClick()
{
    if (pictureMode != ModeTint) return;
    RunShowingWaitForm([this] {
        const TintItems items{tintItemOf(ui.RCB), tintItemOf(ui.GCB), tintItemOf(ui.BCB)};
        drawTint(ui.Image1->canvas(), ui.ScrollBox1->horizontalPosition(), ui.ScrollBox1->verticalPosition(), items,
                 ui.Image2->canvas());
    });
}

// Events are processed once, before the loop, so that the wait window is painted; none during
// the loop, so that no window reacts until it ends. The wait window goes away however the loop
// ends, a failure included.
void TGazouForm::RunShowingWaitForm(const std::function<void()>& work)
{
    WaitForm->show();
    const auto hideWaitForm = qScopeGuard([] { WaitForm->hide(); });
    QCoreApplication::processEvents();
    work();
}
