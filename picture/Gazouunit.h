#pragma once
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <memory>

namespace Ui {
class TGazouForm;
}

// The picture window: a picture on the left and on the right an experiment on it, chosen by the
// radio buttons: a dragged square enlarged, the visible part as a mosaic (with a question mode
// that hides the picture), its colour levels reduced, or its tint changed.
class TGazouForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGazouForm(QWidget* parent = nullptr);
    ~TGazouForm() override;

    void OpenBClick();      // 「開く」: a picture chosen in the dialog fills the left side
    void KakudaiRBClick();  // 「拡大」: dragging on the picture enlarges a square
    void MozaikuRBClick();  // 「解像度」: the visible part as a mosaic
    void KaichouRBClick();  // 「階調」: choosing a number of levels converts the visible part
    void IroaiRBClick();    // 「色合い」: 「実行」 tints the visible part
    void Edit1Change();     // a new cell count: the mosaic redrawn
    void Image1MouseDown(Qt::MouseButton button, int x, int y);  // starts the drag of a square
    void Image1MouseMove(int x, int y);                          // the square follows the mouse
    void Image1MouseUp(Qt::MouseButton button, int x, int y);    // the square enlarged on the right
    void ShutudaiBClick();  // 「出題」 hides the picture behind its mosaic; 「戻る」 shows it again
    void ListBox1Click();   // a number of levels chosen: the visible part with that many levels
    void IroaiBClick();     // 「実行」: the visible part tinted by the three boxes

    void DrawMosaic();

    std::string numbersReport() const override;

    OpenPictureDialog OpenPictureDialog1{this};

private:
    std::unique_ptr<Ui::TGazouForm> ui;
};

extern TGazouForm* GazouForm;
