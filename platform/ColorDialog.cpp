/*
 * Runs Qt's own colour dialog on the stored colour and keeps the chosen colour only when it is
 * confirmed.
 */
#include "platform/ColorDialog.h"

#include <QColorDialog>

bool ColorDialog::run()
{
    QColorDialog dialog(QColor(redOf(color_), greenOf(color_), blueOf(color_)), owner_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    color_ = rgbColor(chosen.red(), chosen.green(), chosen.blue());
    return true;
}
