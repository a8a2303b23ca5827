// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Mojiunit.h"

#include "characters/Mojiunit.h"

#include "characters/BitRows.h"
#include "characters/BitmapEnlargement.h"
#include "characters/CharacterNumbers.h"
#include "characters/Digitisation.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "platform/TextRasteriser.h"

#include <string>

TMojiForm* MojiForm = nullptr;

namespace {
// What the characters window keeps between handlers; the window's constructor starts it afresh.
struct MojiunitState {
    // Question mode: true while the typed character and its outline are hidden.
    bool characterHidden = false;
    // The numbers window's: what the result area shows, and the grid count it was digitised at.
    enum class Result { Nothing, SmallBitmap, Grid } resultShows = Result::Nothing;
    int digitisedGridCount = 0;
};
MojiunitState mojiunit;

constexpr int kOutlinePoints = 200;
constexpr int kSmallBitmapPoints = 12;
constexpr Rect kDrawingSquare{0, 0, kDigitisedSide, kDigitisedSide};
// The digitisation clears a little more, so the closing grid lines of the last run go too.
constexpr Rect kDigitisingSquare{0, 0, 295, 295};
// The part of the small rendering that the enlargement reads, cleared before each rendering.
constexpr Rect kSmallBitmapSquare{0, 0, kSmallRenderingSide, kSmallRenderingSide};
constexpr int kOutlineOffset = 10;

// Draws the whole of the typed text with the top-left of its cell at (x, y), on the canvas's
// brush colour, which every caller has just made white.
void drawText(Bitmap& canvas, int x, int y, const QString& text, int points, bool antialias)
{
    const std::string utf8 = text.toStdString();
    textOut(canvas, x, y, utf8, pointsToPixels(points), antialias);
}
}  // namespace

TMojiForm::TMojiForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TMojiForm>())
{
    mojiunit = {};
    ui->setupUi(this);
    // The digitisation's own range, which the drawing and its numbers hold N to as well.
    ui->UpDown1->setMinimum(kFewestGridCells);
    ui->UpDown1->setMaximum(kMostGridCells);
    setUpForm(this);
    // Work area for the small bitmap of the character; it is never shown.
    ui->Image3->hide();
    ui->Image1->canvas().fillRect(kDrawingSquare, kWhite);
    ui->Image2->canvas().fillRect(kDrawingSquare, kWhite);

    connectHandler(ui->Button1, &QPushButton::clicked, this, &TMojiForm::Button1Click);
    connectHandler(ui->Button2, &QPushButton::clicked, this, &TMojiForm::Button2Click);
    connectHandler(ui->Button4, &QPushButton::clicked, this, &TMojiForm::Button4Click);
    connectHandler(ui->Button5, &QPushButton::clicked, this, &TMojiForm::Button5Click);
    // Typing runs no handler of the exercise; the numbers follow the typed character all the same.
    connect(ui->Edit1, &QLineEdit::textChanged, this, &PixenForm::numbersChanged);
}

TMojiForm::~TMojiForm() = default;

// The outline is drawn smoothed; the digitisation counts its shades as ink all the same.
void TMojiForm::DrawOutline(const Rect& cleared)
{
    Bitmap& outline = ui->Image1->canvas();
    outline.fillRect(cleared, kWhite);
    drawText(outline, kOutlineOffset, kOutlineOffset, ui->Edit1->text(), kOutlinePoints, true);
}

void TMojiForm::Button1Click() { DrawOutline(kDrawingSquare); }

// The small rendering is monochrome, so each of its pixels is a whole block or none.
void TMojiForm::Button2Click()
{
    Bitmap& small = ui->Image3->canvas();
    small.fillRect(kSmallBitmapSquare, kWhite);
    drawText(small, 0, 0, ui->Edit1->text(), kSmallBitmapPoints, false);
    Bitmap& result = ui->Image2->canvas();
    result.fillRect(kDrawingSquare, kWhite);
    enlargeSmallBitmap(small, result);
    mojiunit.resultShows = MojiunitState::Result::SmallBitmap;
}

void TMojiForm::Button4Click()
{
    DrawOutline(kDigitisingSquare);
    Bitmap& result = ui->Image2->canvas();
    result.fillRect(kDigitisingSquare, kWhite);
    const int gridCount = ui->UpDown1->position();
    digitise(ui->Image1->canvas(), result, gridCount);
    mojiunit.resultShows = MojiunitState::Result::Grid;
    mojiunit.digitisedGridCount = gridCount;
}

void TMojiForm::Button5Click()
{
    mojiunit.characterHidden = !mojiunit.characterHidden;
    ui->Edit1->setVisible(!mojiunit.characterHidden);
    ui->Image1->setVisible(!mojiunit.characterHidden);
    ui->Button5->setText(mojiunit.characterHidden ? QStringLiteral("戻る") : QStringLiteral("出題"));
}

std::string TMojiForm::numbersReport() const
{
    CharacterNumbers numbers{ui->Edit1->text().toStdString(), mojiunit.characterHidden, {}, std::nullopt};
    const Bitmap* small = ui->Image3->picture();
    const Bitmap* result = ui->Image2->picture();
    if (mojiunit.resultShows == MojiunitState::Result::SmallBitmap && small) numbers.bitmapRows = smallBitmapRows(*small);
    if (mojiunit.resultShows == MojiunitState::Result::Grid && result)
        numbers.grid = gridNumbers(*result, mojiunit.digitisedGridCount);
    return characterReport(numbers);
}
