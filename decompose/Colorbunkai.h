#pragma once
#include "decompose/ColorDecomposition.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <QPoint>
#include <QTimer>

#include <memory>

namespace Ui {
class TColorBunkaiForm;
}

// The decomposition: the pupil opens a picture, picks a 298 × 298 region by clicking its centre,
// and watches it split into red, green and blue one column or row per tick, and merge again.
class TColorBunkaiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorBunkaiForm(QWidget* parent = nullptr);
    ~TColorBunkaiForm() override;

    void FormShow() override;  // each showing: 「分解」 disabled
    void Button1Click();       // 「開く」: a picture with the outline around (150, 150)
    void Image1MouseDown(Qt::MouseButton button, int x, int y);  // the outline moves to the click
    void Button2Click();       // 「分解」: the region split into red, green and blue, column by column
    void Button3Click();       // 「合成」: the copies swept back into the region
    void Timer1Timer();        // one column or row of the sweep

    std::string numbersReport() const override;

    // The unit's selection centre and animation state, for looking at from outside.
    static QPoint selectionCentre();
    static const DecompositionAnimation& animationState();

    OpenPictureDialog OpenPictureDialog1{this};
    QTimer Timer1{this};

private:
    ColorValue windowBackground() const;

    std::unique_ptr<Ui::TColorBunkaiForm> ui;
};

extern TColorBunkaiForm* ColorBunkaiForm;
