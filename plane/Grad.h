#pragma once
#include "platform/PixenForm.h"

#include <memory>

namespace Ui {
class TGradForm;
}
enum class Primary;  // plane/ColorPlane.h

// The colour plane: two primaries span a 256 × 256 plane while the third, set by hand with the
// track bar, is held at one amount; a click shows the colour under the mouse.
class TGradForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGradForm(QWidget* parent = nullptr);
    ~TGradForm() override;

    void DrawPlane(Primary color);
    void FormShow() override;              // each showing: red by hand again, the plane redrawn
    void RadioButtonClick(Primary color);  // 「赤」「緑」「青」: that primary by hand, the plane redrawn
    void TrackBar1Change();                // a step of the track bar: the plane redrawn at the new amount
    void Image1MouseDown(Qt::MouseButton button, int x, int y);  // the colour under the mouse into the sample
    void Button1Click();                   // 「閉じる」: empties the launcher's start key and closes

    std::string numbersReport() const override;

signals:
    // "閉じる" was pressed: the launcher's start key box is to be emptied.
    void emptyStartKeyRequested();

private:
    std::unique_ptr<Ui::TGradForm> ui;
};

extern TGradForm* GradForm;
