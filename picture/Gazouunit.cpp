// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Gazouunit.h"

#include "picture/Gazouunit.h"

#include "picture/WaitWindow.h"
#include "picturefiles/OpenPictureFile.h"
#include "picture/GreyLevels.h"
#include "picture/Mosaic.h"
#include "picture/PictureNumbers.h"
#include "picture/PictureWindowState.h"
#include "picture/Tint.h"
#include "picture/VisibleSquare.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

#include <array>
#include <utility>

TGazouForm* GazouForm = nullptr;

namespace {
// What the picture window keeps between handlers; the window's constructor starts it afresh.
struct GazouunitState {
    // The mode, the drag and the question's saved scroll positions.
    PictureWindowState picture;
    // The numbers window's: the size of the picture loaded, the tint last applied, the square
    // last enlarged, and the last click in the right-hand view since the mode was chosen.
    std::optional<PictureSize> loadedSize;
    TintItems appliedTint;
    std::optional<Rect> enlargedSquare;
    std::optional<ColorAtPoint> lastClick;
    std::optional<PicturePixel> lastClickInPicture;
};
GazouunitState gazouunit;

int tintItemOf(const QComboBox* box) { return tintItemIndex(box->currentText().toStdString()); }
}  // namespace

TGazouForm::TGazouForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TGazouForm>())
{
    gazouunit = {};
    ui->setupUi(this);
    // The mosaic's own range, which the drawing and its numbers hold N to as well.
    ui->UpDown1->setMinimum(kFewestMosaicCells);
    ui->UpDown1->setMaximum(kMostMosaicCells);
    setUpForm(this);
    // Holds the snapshot that the mosaic reads in question mode; it is never shown.
    ui->Image3->hide();
    for (QComboBox* box : {ui->RCB, ui->GCB, ui->BCB}) {
        for (const std::string_view item : kTintItems) box->addItem(QString::fromUtf8(item.data(), item.size()));
        box->setCurrentIndex(kNeutralTintItem);
    }

    connectHandler(ui->OpenB, &QPushButton::clicked, this, &TGazouForm::OpenBClick);
    // A mode is entered when its button becomes checked: a click on the button already checked
    // changes nothing, so a second click on "解像度" during a question keeps the question.
    const std::array<std::pair<QRadioButton*, void (TGazouForm::*)()>, 4> modeButtons{{
        {ui->KakudaiRB, &TGazouForm::KakudaiRBClick},
        {ui->MozaikuRB, &TGazouForm::MozaikuRBClick},
        {ui->KaichouRB, &TGazouForm::KaichouRBClick},
        {ui->IroaiRB, &TGazouForm::IroaiRBClick},
    }};
    // The handler is captured by copy-initialising it: clang 14, which builds the fuzz targets,
    // cannot capture a structured binding itself. What a click on the view showed belongs to the
    // mode it was made in.
    for (const auto& [button, handler] : modeButtons)
        connectHandler(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (!checked) return;
            gazouunit.lastClick.reset();
            gazouunit.lastClickInPicture.reset();
            (this->*handler)();
        });
    connectHandler(ui->Edit1, &QLineEdit::textChanged, this, &TGazouForm::Edit1Change);
    connectHandler(ui->Image1, &ImageArea::mousePressed, this, &TGazouForm::Image1MouseDown);
    connectHandler(ui->Image1, &ImageArea::mouseMoved, this, &TGazouForm::Image1MouseMove);
    connectHandler(ui->Image1, &ImageArea::mouseReleased, this, &TGazouForm::Image1MouseUp);
    connectHandler(ui->ShutudaiB, &QPushButton::clicked, this, &TGazouForm::ShutudaiBClick);
    connectHandler(ui->ListBox1, &ListBox::chosen, this, &TGazouForm::ListBox1Click);
    connectHandler(ui->IroaiB, &QPushButton::clicked, this, &TGazouForm::IroaiBClick);
    // The enlarged view has no handler of the exercise; a click on it shows its pixel's numbers.
    connectHandler(ui->Image2, &ImageArea::mousePressed, this, [this](Qt::MouseButton, int x, int y) {
        const Bitmap* view = ui->Image2->picture();
        if (!view) return;
        gazouunit.lastClick = ColorAtPoint{x, y, view->pixel(x, y) & kColorMask};
        gazouunit.lastClickInPicture =
            viewPixelInPicture(gazouunit.picture.pictureMode, gazouunit.enlargedSquare,
                               ui->ScrollBox1->horizontalPosition(), ui->ScrollBox1->verticalPosition(), x, y);
    });

}

TGazouForm::~TGazouForm() = default;

void TGazouForm::OpenBClick()
{
    if (OpenPictureFile(OpenPictureDialog1, *ui->Image1) != PictureOpenResult::Loaded) return;
    const Bitmap* picture = ui->Image1->picture();
    gazouunit.loadedSize = PictureSize{picture->width(), picture->height()};
}

void TGazouForm::KakudaiRBClick() { gazouunit.picture.chooseEnlarge(); }

void TGazouForm::MozaikuRBClick()
{
    gazouunit.picture.chooseMosaic();
    DrawMosaic();
}

void TGazouForm::KaichouRBClick() { gazouunit.picture.chooseLevels(); }

void TGazouForm::IroaiRBClick() { gazouunit.picture.chooseTint(); }

void TGazouForm::Edit1Change() { DrawMosaic(); }

void TGazouForm::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    gazouunit.picture.pressPicture(ui->KakudaiRB->isChecked(), x, y);
}

void TGazouForm::Image1MouseMove(int x, int)
{
    gazouunit.picture.movePointer(ui->KakudaiRB->isChecked(), ui->Image1->canvas(), x);
}

// Nearest neighbour: a small square grows into blocks, a square above 405 drops pixels evenly.
void TGazouForm::Image1MouseUp(Qt::MouseButton, int x, int)
{
    Bitmap& picture = ui->Image1->canvas();
    if (const std::optional<Rect> square = gazouunit.picture.releasePointer(ui->KakudaiRB->isChecked(), picture, x)) {
        ui->Image2->canvas().copyRect({0, 0, kVisibleSide, kVisibleSide}, picture, *square);
        gazouunit.enlargedSquare = square;
    }
}

void TGazouForm::DrawMosaic()
{
    const int cellsAsked = ui->UpDown1->position();
    if (!ui->MozaikuRB->isChecked()) return;
    Bitmap& mosaic = ui->Image2->canvas();
    if (gazouunit.picture.mosaicReadsSnapshot()) {
        drawMosaic(ui->Image3->canvas(), 0, 0, cellsAsked, mosaic);
        return;
    }
    const ScrollBox* scrollBox = ui->ScrollBox1;
    drawMosaic(ui->Image1->canvas(), scrollBox->horizontalPosition(), scrollBox->verticalPosition(), cellsAsked, mosaic);
}

void TGazouForm::ShutudaiBClick()
{
    ImageArea* picture = ui->Image1;
    ScrollBox* scrollBox = ui->ScrollBox1;
    const QuestionButtonStep step =
        gazouunit.picture.pressQuestionButton(scrollBox->horizontalPosition(), scrollBox->verticalPosition());
    QPushButton* questionButton = ui->ShutudaiB;
    if (step.questionStarted) {
        copyQuestionSnapshot(picture->canvas(), step.scrollX, step.scrollY, ui->Image3->canvas());
        picture->hide();
        questionButton->setText(QStringLiteral("戻る"));
        return;
    }
    picture->show();
    scrollBox->setHorizontalPosition(step.scrollX);
    scrollBox->setVerticalPosition(step.scrollY);
    questionButton->setText(QStringLiteral("出題"));
}

void TGazouForm::ListBox1Click()
{
    if (gazouunit.picture.pictureMode != PictureMode::Levels) return;
    const int item = ui->ListBox1->chosenRow();
    runShowingWaitWindow([this, item] {
        const ScrollBox* scrollBox = ui->ScrollBox1;
        drawGreyLevels(ui->Image1->canvas(), scrollBox->horizontalPosition(), scrollBox->verticalPosition(), item,
                       ui->Image2->canvas());
    });
}

void TGazouForm::IroaiBClick()
{
    if (gazouunit.picture.pictureMode != PictureMode::Tint) return;
    runShowingWaitWindow([this] {
        const TintItems items{tintItemOf(ui->RCB), tintItemOf(ui->GCB), tintItemOf(ui->BCB)};
        gazouunit.appliedTint = items;
        const ScrollBox* scrollBox = ui->ScrollBox1;
        drawTint(ui->Image1->canvas(), scrollBox->horizontalPosition(), scrollBox->verticalPosition(), items,
                 ui->Image2->canvas());
    });
}

std::string TGazouForm::numbersReport() const
{
    return pictureReport({gazouunit.loadedSize, gazouunit.picture.pictureMode, ui->UpDown1->position(),
                          ui->ListBox1->chosenRow(), gazouunit.appliedTint, gazouunit.lastClick,
                          gazouunit.lastClickInPicture});
}
