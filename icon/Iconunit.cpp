// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Iconunit.h"

#include "icon/Iconunit.h"

#include "icon/IconCanvas.h"
#include "icon/IconColorIndices.h"
#include "icon/IconFileIo.h"
#include "icon/IconFileName.h"
#include "icon/IconFileReader.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "numbers/IconNumbers.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

TIconForm* IconForm = nullptr;

namespace {
struct IconCell {
    int column;
    int row;
};

// The cell of the icon under a position of the enlarged view; none beyond the icon's cells.
std::optional<IconCell> iconCellUnder(int x, int y)
{
    const IconCell cell{iconCellAt(x), iconCellAt(y)};
    if (x < 0 || y < 0 || cell.column >= kIconSide || cell.row >= kIconSide) return std::nullopt;
    return cell;
}

// What the icon editor keeps between handlers; the window's constructor starts it afresh.
struct IconunitState {
    // The brush colours of the two mouse buttons; they stay for the whole run.
    ColorValue leftColor = kBlack;
    ColorValue rightColor = kWhite;
    // 0 not painting, 1 a left-button stroke, 2 a right-button stroke.
    int dragMode = 0;
    // The numbers window's: the cell under the pointer while it is over the icon's cells, and the
    // cell painted last.
    std::optional<IconCell> pointerCell;
    std::optional<IconCell> paintedCell;
};
IconunitState unit;

constexpr Rect kPaletteSquare{0, 0, 24, 24};
constexpr Rect kSwatch{0, 0, 49, 24};

bool isBrushButton(Qt::MouseButton button) { return button == Qt::LeftButton || button == Qt::RightButton; }
}  // namespace

TIconForm::TIconForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TIconForm>())
{
    unit = {};
    ui->setupUi(this);
    setUpForm(this);

    for (const PaletteSquare& square : kIconPalette) {
        auto* image = findChild<ImageArea*>(QString::fromLatin1(square.controlName));
        image->canvas().fillRect(kPaletteSquare, square.color);
        connectHandler(image, &ImageArea::mousePressed, this,
                       [this, color = square.color](Qt::MouseButton button, int, int) { PaletteSquareMouseDown(button, color); });
    }
    SetBrushColor(Qt::LeftButton, kBlack);
    SetBrushColor(Qt::RightButton, kWhite);

    connectHandler(ui->ClearB, &QPushButton::clicked, this, &TIconForm::ClearBClick);
    connectHandler(ui->Image1, &ImageArea::mousePressed, this, &TIconForm::Image1MouseDown);
    connectHandler(ui->Image1, &ImageArea::mouseMoved, this, &TIconForm::Image1MouseMove);
    connectHandler(ui->Image1, &ImageArea::mouseReleased, this, &TIconForm::Image1MouseUp);
    connectHandler(ui->LeftCB, &QPushButton::clicked, this, &TIconForm::LeftCBClick);
    connectHandler(ui->RightCB, &QPushButton::clicked, this, &TIconForm::RightCBClick);
    connectHandler(ui->OpenB, &QPushButton::clicked, this, &TIconForm::OpenBClick);
    connectHandler(ui->HozonB, &QPushButton::clicked, this, &TIconForm::HozonBClick);
    // The pointer over the drawing, with no button held, runs no handler of the exercise; the
    // numbers show the cell under it all the same.
    ImageArea* drawing = ui->Image1;
    drawing->reportHovering();
    connectHandler(drawing, &ImageArea::hovered, this, [](int x, int y) { unit.pointerCell = iconCellUnder(x, y); });
    connectHandler(drawing, &ImageArea::hoverLeft, this, [] { unit.pointerCell.reset(); });
}

TIconForm::~TIconForm() = default;

void TIconForm::ClearCanvas() { clearIconCanvas(ui->Image1->canvas(), ui->Image3->canvas()); }

// Every opening from the launcher starts from an empty grid. Coming back to the window after its
// own dialogs or from another program does not run this, so the drawing stays then.
void TIconForm::FormActivate() { ClearCanvas(); }

void TIconForm::ClearBClick() { ClearCanvas(); }

void TIconForm::PaintCellAt(int x, int y)
{
    paintIconCellAt(ui->Image1->canvas(), ui->Image3->canvas(), x, y, unit.dragMode == 1 ? unit.leftColor : unit.rightColor);
    if (const std::optional<IconCell> cell = iconCellUnder(x, y)) unit.paintedCell = cell;
}

void TIconForm::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (!isBrushButton(button)) return;
    unit.dragMode = button == Qt::LeftButton ? 1 : 2;
    PaintCellAt(x, y);
}

// Only the stroke's own state counts, not the buttons held now, and only the cell under each
// reported position is painted.
void TIconForm::Image1MouseMove(int x, int y)
{
    if (isOnIconGridLine(x, y) || unit.dragMode == 0) return;
    PaintCellAt(x, y);
}

void TIconForm::Image1MouseUp(Qt::MouseButton, int, int) { unit.dragMode = 0; }

void TIconForm::SetBrushColor(Qt::MouseButton button, ColorValue color)
{
    const bool left = button == Qt::LeftButton;
    (left ? unit.leftColor : unit.rightColor) = color;
    (left ? ui->LeftCImage : ui->RightCImage)->canvas().fillRect(kSwatch, color);
}

void TIconForm::PaletteSquareMouseDown(Qt::MouseButton button, ColorValue color)
{
    if (isBrushButton(button)) SetBrushColor(button, color);
}

// Both buttons share the one dialog, which opens on the colour last confirmed in it.
void TIconForm::LeftCBClick()
{
    if (ColorDialog1.execute()) SetBrushColor(Qt::LeftButton, ColorDialog1.color());
}

void TIconForm::RightCBClick()
{
    if (ColorDialog1.execute()) SetBrushColor(Qt::RightButton, ColorDialog1.color());
}

// The file is read and decoded whole before the preview is touched, so a file that fails leaves
// the drawing as it was.
void TIconForm::OpenBClick()
{
    OpenPictureDialog1.setTitle(QStringLiteral("アイコンのオープン"));
    OpenPictureDialog1.setFilter(QStringLiteral("アイコンファイル (*.ico)|*.ico;"));
    if (!OpenPictureDialog1.execute()) return;
    const Bitmap icon = decodeIconPreview(readIconFile(OpenPictureDialog1.fileName()));
    ImageArea* preview = ui->Image3;
    preview->clearPicture();
    preview->canvas().draw(0, 0, icon);
    showIconModel(ui->Image1->canvas(), preview->canvas());
}

// The transparent colour is the lower-left cell's as the button is pressed.
void TIconForm::HozonBClick()
{
    const std::vector<std::uint8_t> file = encodeIconFile(ui->Image3->canvas());
    if (!SavePictureDialog1.execute()) return;
    writeIconFile(QString::fromStdString(iconFileName(SavePictureDialog1.fileName().toStdString())), file);
}

// The cell under the pointer, or, once it has left the cells, the one painted last.
std::string TIconForm::numbersReport() const
{
    const Bitmap* model = ui->Image3->picture();
    if (model == nullptr) return iconReport({});
    IconNumbers numbers{std::nullopt, model->pixel(0, kIconSide - 1), iconColorIndices(*model)};
    const std::optional<IconCell> cell = unit.pointerCell ? unit.pointerCell : unit.paintedCell;
    if (cell)
        numbers.cell = IconCellNumbers{cell->column, cell->row, model->pixel(cell->column, cell->row),
                                       unit.pointerCell.has_value()};
    return iconReport(numbers);
}
