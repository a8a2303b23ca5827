#include "platform/FormSetup.h"

#include "platform/FontSubstitution.h"
#include "platform/ScrollBox.h"
#include "platform/UpDown.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {
// The designed window sizes count a 4-pixel frame on each side and a 19-pixel caption.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

void applyFont(QWidget* control)
{
    const QVariant pixelHeight = control->property("pixelFontHeight");
    const QVariant bold = control->property("fontBold");
    if (!pixelHeight.isValid() && !bold.isValid()) return;
    QFont font = control->font();
    if (pixelHeight.isValid()) font.setPixelSize(pixelHeight.toInt());
    if (bold.isValid()) font.setBold(bold.toBool());
    control->setFont(font);
}

void applyTextColor(QWidget* control)
{
    const QVariant color = control->property("textColor");
    if (!color.isValid()) return;
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color.value<QColor>());
    control->setPalette(palette);
}

void bindUpDown(QWidget* window, UpDown* upDown)
{
    const QString associate = upDown->property("associate").toString();
    if (auto* edit = window->findChild<QLineEdit*>(associate)) upDown->bindTo(edit);
}
}  // namespace

void setUpForm(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        applyFont(control);
        applyTextColor(control);
    }
    for (UpDown* upDown : window->findChildren<UpDown*>()) bindUpDown(window, upDown);
    for (ScrollBox* box : window->findChildren<ScrollBox*>()) box->watchContent();
}

void placeWindow(QWidget* window)
{
    if (window->property("centredOnDesktop").toBool()) {
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = window->size() + QSize(kFrameWidth, kFrameHeight);
        window->move(desktop.x() + (desktop.width() - outer.width()) / 2,
                     desktop.y() + (desktop.height() - outer.height()) / 2);
    } else if (const QVariant position = window->property("designedPosition"); position.isValid()) {
        window->move(position.toPoint());
    }
}
