#pragma once
#include "app/Windows.h"
#include "platform/ColorDialog.h"
#include "platform/ColorValue.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"
#include "ui_Iconunit.h"

// The icon editor: a 32 × 32 icon painted cell by cell on a ten-times enlarged grid with a left
// and a right brush colour, saved as and opened from sixteen-colour icon files. The preview
// Image3 is the icon itself; Image1 shows it enlarged.
class TIconForm : public PixenForm {
    Q_OBJECT
public:
    explicit TIconForm(QWidget* parent = nullptr);

    void ClearCanvas();
    void FormActivate() override;
    void ClearBClick();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    // The press on any of the sixteen palette squares, given the square's colour.
    void PaletteSquareMouseDown(Qt::MouseButton button, ColorValue color);
    void LeftCBClick();
    void RightCBClick();
    void OpenBClick();
    void HozonBClick();

    Ui::TIconForm ui;
    ColorDialog ColorDialog1{this};
    OpenPictureDialog OpenPictureDialog1{this};
    SavePictureDialog SavePictureDialog1{this};

private:
    // Sets the brush of the left or the right button and fills its swatch.
    void SetBrushColor(Qt::MouseButton button, ColorValue color);
    void PaintCellAt(int x, int y);
};
