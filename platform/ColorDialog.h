#pragma once
#include "platform/ColorValue.h"
#include "platform/ModalDialog.h"

class QWidget;

// The colour dialog: it opens on its colour, black at first, and a confirmed choice becomes its
// colour, so it reopens on the last colour confirmed in it.
class ColorDialog : public ModalDialog {
public:
    explicit ColorDialog(QWidget* owner) : owner_(owner) {}

    ColorValue color() const { return color_; }
    void setColor(ColorValue color) { color_ = color & kColorMask; }

protected:
    bool run() override;

private:
    QWidget* owner_;
    ColorValue color_ = kBlack;
};
