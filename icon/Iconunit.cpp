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
#include "icon/IconNumbers.h"
#include "icon/IconPalette.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"

#include <QShortcut>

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

// The stroke in progress: none, or painting with the left or the right button's colour.
enum class DragMode { NotPainting, LeftStroke, RightStroke };

// What the icon editor keeps between handlers; the window's constructor starts it afresh.
struct IconunitState {
    // The brush colours of the two mouse buttons; they stay for the whole run.
    ColorValue leftColor = kBlack;
    ColorValue rightColor = kWhite;
    DragMode dragMode = DragMode::NotPainting;
    // The numbers window's: the cell under the pointer while it is over the icon's cells, and the
    // cell painted last.
    std::optional<IconCell> pointerCell;
    std::optional<IconCell> paintedCell;
    // The steps Ctrl+Z and Ctrl+Y go through. They are kept here with the brushes, not with the
    // drawing, so the clearing on each opening is one more step and a drawing closed by mistake
    // comes back with Ctrl+Z.
    IconHistory history;
    // The cells as the stroke under way found them; none between strokes.
    std::optional<IconCells> strokeStart;
};
IconunitState iconunit;

constexpr Rect kPaletteSquare{0, 0, 24, 24};
constexpr Rect kSwatch{0, 0, 49, 24};

bool isBrushButton(Qt::MouseButton button) { return button == Qt::LeftButton || button == Qt::RightButton; }
}  // namespace

TIconForm::TIconForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TIconForm>())
{
    iconunit = {};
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
    connectHandler(drawing, &ImageArea::hovered, this, [](int x, int y) { iconunit.pointerCell = iconCellUnder(x, y); });
    connectHandler(drawing, &ImageArea::hoverLeft, this, [] { iconunit.pointerCell.reset(); });
    // Keys of the whole window: none of its controls has a Ctrl+Z of its own.
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connectHandler(undo, &QShortcut::activated, this, &TIconForm::UndoKey);
    auto* redo = new QShortcut(this);
    redo->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connectHandler(redo, &QShortcut::activated, this, &TIconForm::RedoKey);
}

TIconForm::~TIconForm() = default;

void TIconForm::ClearCanvas()
{
    const IconCells before = CurrentCells();
    clearIconCanvas(ui->Image1->canvas(), ui->Image3->canvas());
    RecordStep(before);
}

// Every opening from the launcher starts from an empty grid. Coming back to the window after its
// own dialogs or from another program does not run this, so the drawing stays then. A stroke that
// the closing cut short, its release never seen, is a step of its own before the clearing.
void TIconForm::FormActivate()
{
    EndStroke();
    ClearCanvas();
}

void TIconForm::ClearBClick() { ClearCanvas(); }

void TIconForm::PaintCellAt(int x, int y)
{
    ColorValue color = iconunit.rightColor;
    switch (iconunit.dragMode) {
    case DragMode::NotPainting: return;
    case DragMode::LeftStroke: color = iconunit.leftColor; break;
    case DragMode::RightStroke: break;
    }
    paintIconCellAt(ui->Image1->canvas(), ui->Image3->canvas(), x, y, color);
    if (const std::optional<IconCell> cell = iconCellUnder(x, y)) iconunit.paintedCell = cell;
}

void TIconForm::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (!isBrushButton(button)) return;
    if (!iconunit.strokeStart) iconunit.strokeStart = CurrentCells();
    iconunit.dragMode = button == Qt::LeftButton ? DragMode::LeftStroke : DragMode::RightStroke;
    PaintCellAt(x, y);
}

// Only the stroke's own state counts, not the buttons held now, and only the cell under each
// reported position is painted.
void TIconForm::Image1MouseMove(int x, int y)
{
    if (isOnIconGridLine(x, y)) return;
    PaintCellAt(x, y);
}

void TIconForm::Image1MouseUp(Qt::MouseButton, int, int)
{
    iconunit.dragMode = DragMode::NotPainting;
    EndStroke();
}

void TIconForm::EndStroke()
{
    if (!iconunit.strokeStart) return;
    RecordStep(*iconunit.strokeStart);
    iconunit.strokeStart.reset();
}

void TIconForm::SetBrushColor(Qt::MouseButton button, ColorValue color)
{
    const bool left = button == Qt::LeftButton;
    (left ? iconunit.leftColor : iconunit.rightColor) = color;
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
    const IconCells before = CurrentCells();
    ImageArea* preview = ui->Image3;
    preview->clearPicture();
    preview->canvas().draw(0, 0, icon);
    showIconModel(ui->Image1->canvas(), preview->canvas());
    RecordStep(before);
}

// The transparent colour is the lower-left cell's as the button is pressed.
void TIconForm::HozonBClick()
{
    const std::vector<std::uint8_t> file = encodeIconFile(ui->Image3->canvas());
    if (!SavePictureDialog1.execute()) return;
    writeIconFile(QString::fromStdString(iconFileName(SavePictureDialog1.fileName().toStdString())), file);
}

IconCells TIconForm::CurrentCells() { return iconCellsOf(ui->Image3->canvas()); }

void TIconForm::RecordStep(const IconCells& before) { iconunit.history.record(before, CurrentCells()); }

void TIconForm::ShowCells(const std::optional<IconCells>& cells)
{
    if (cells) showIconCells(ui->Image1->canvas(), ui->Image3->canvas(), *cells);
}

// While a button is held on the drawing area the keys do nothing: the stroke is not a step yet.
void TIconForm::UndoKey()
{
    if (!iconunit.strokeStart) ShowCells(iconunit.history.undo());
}

void TIconForm::RedoKey()
{
    if (!iconunit.strokeStart) ShowCells(iconunit.history.redo());
}

// The cell under the pointer, or, once it has left the cells, the one painted last.
std::string TIconForm::numbersReport() const
{
    const Bitmap* model = ui->Image3->picture();
    if (model == nullptr) return iconReport({});
    IconNumbers numbers{std::nullopt, iconTransparentColor(*model), iconColorIndices(*model)};
    const std::optional<IconCell> cell = iconunit.pointerCell ? iconunit.pointerCell : iconunit.paintedCell;
    if (cell)
        numbers.cell = IconCellNumbers{cell->column, cell->row, model->pixel(cell->column, cell->row),
                                       iconunit.pointerCell.has_value()};
    return iconReport(numbers);
}
