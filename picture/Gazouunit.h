#pragma once
#include "app/Windows.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"
#include "ui_Gazouunit.h"

#include <functional>

// The picture window: a picture on the left and on the right an experiment on it, chosen by the
// radio buttons: a dragged square enlarged, the visible part as a mosaic (with a question mode
// that hides the picture), its colour levels reduced, or its tint changed.
class TGazouForm : public PixenForm {
    Q_OBJECT
public:
    explicit TGazouForm(QWidget* parent = nullptr);

    void OpenBClick();
    void KakudaiRBClick();
    void MozaikuRBClick();
    void KaichouRBClick();
    void IroaiRBClick();
    void Edit1Change();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void ShutudaiBClick();
    void ListBox1Click();
    void IroaiBClick();

    void DrawMosaic();
    // Runs a long pixel loop with the wait window on screen, painted before the loop starts.
    void RunShowingWaitForm(const std::function<void()>& work);

    Ui::TGazouForm ui;
    OpenPictureDialog OpenPictureDialog1{this};
};
