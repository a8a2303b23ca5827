#pragma once
#include "app/Windows.h"
#include "decompose/ColorDecomposition.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"
#include "ui_Colorbunkai.h"

#include <QPoint>
#include <QTimer>

// The decomposition: the pupil opens a picture, picks a 298 × 298 region by clicking its centre,
// and watches it split into red, green and blue one column or row per tick, and merge again.
class TColorBunkaiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorBunkaiForm(QWidget* parent = nullptr);

    void FormShow() override;
    void Button1Click();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Button2Click();
    void Button3Click();
    void Timer1Timer();

    // The unit's selection centre and animation state, for looking at from outside.
    static QPoint selectionCentre();
    static const DecompositionAnimation& animationState();

    Ui::TColorBunkaiForm ui;
    OpenPictureDialog OpenPictureDialog1{this};
    QTimer Timer1{this};

private:
    ColorValue windowBackground() const;
};
