#pragma once
#include "icon/IconHistory.h"
#include "platform/ColorDialog.h"
#include "platform/ColorValue.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <memory>
#include <optional>

namespace Ui {
class TIconForm;
}

// The icon editor: a 32 × 32 icon painted cell by cell on a ten-times enlarged grid with a left
// and a right brush colour, saved as and opened from sixteen-colour icon files. The preview
// Image3 is the icon itself; Image1 shows it enlarged.
class TIconForm : public PixenForm {
    Q_OBJECT
public:
    explicit TIconForm(QWidget* parent = nullptr);
    ~TIconForm() override;

    void ClearCanvas();
    void FormActivate() override;  // each opening from the launcher: an empty white grid
    void ClearBClick();            // 「クリアー」: an empty white grid
    void Image1MouseDown(Qt::MouseButton button, int x, int y);  // paints the cell under the mouse
    void Image1MouseMove(int x, int y);                          // a held button paints on
    void Image1MouseUp(Qt::MouseButton button, int x, int y);    // painting ends
    // A press on any of the sixteen palette squares, given the square's colour: that colour to
    // the left or the right brush.
    void PaletteSquareMouseDown(Qt::MouseButton button, ColorValue color);
    void LeftCBClick();   // 「左」: the left brush from the colour dialog
    void RightCBClick();  // 「右」: the right brush from the colour dialog
    void OpenBClick();    // 「開く」: an icon file into the drawing
    void HozonBClick();   // 「保存」: the drawing saved as a sixteen-colour icon file
    void UndoKey();       // Ctrl+Z: the drawing as it was before the last step
    void RedoKey();       // Ctrl+Y or Ctrl+Shift+Z: the step undone last, done again

    std::string numbersReport() const override;

    ColorDialog ColorDialog1{this};
    OpenPictureDialog OpenPictureDialog1{this};
    SavePictureDialog SavePictureDialog1{this};

private:
    // Sets the brush of the left or the right button and fills its swatch.
    void SetBrushColor(Qt::MouseButton button, ColorValue color);
    void PaintCellAt(int x, int y);
    // A stroke from the press to the release of a button on the drawing area is one step.
    void EndStroke();
    // Each change of the drawing as a whole (a stroke, clearing, opening a file) is one step that
    // undo takes back; it is recorded from the cells before it and the cells now.
    IconCells CurrentCells();
    void RecordStep(const IconCells& before);
    void ShowCells(const std::optional<IconCells>& cells);

    std::unique_ptr<Ui::TIconForm> ui;
};

extern TIconForm* IconForm;
