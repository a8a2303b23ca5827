#pragma once
#include "app/Windows.h"
#include "platform/PixenForm.h"
#include "ui_Grad.h"

// The colour plane: two primaries span a 256 × 256 plane while the third, set by hand with the
// track bar, is held at one amount; a click shows the colour under the mouse.
class TGradForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGradForm(QWidget* parent = nullptr);

    void DrawPlane(int color);
    void FormShow() override;
    void RadioButtonClick(int color);
    void TrackBar1Change();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Button1Click();

    Ui::TGradForm ui;
};
