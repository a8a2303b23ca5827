#include "platform/FormSetup.h"

#include "platform/FontSubstitution.h"
#include "platform/ScrollBox.h"
#include "platform/UpDown.h"

#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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

// Return clicks the focused button and nothing else: no button of a window is its default one,
// so a Return typed into an edit box never presses a button.
class ReturnClicksFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

void bindUpDown(QWidget* window, UpDown* upDown)
{
    const QString associate = upDown->property("associate").toString();
    if (auto* edit = window->findChild<QLineEdit*>(associate)) upDown->bindTo(edit);
}
}  // namespace

void setUpForm(QWidget* window)
{
    auto* returnClicks = new ReturnClicksFocusedButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->installEventFilter(returnClicks);
    }
    for (UpDown* upDown : window->findChildren<UpDown*>()) bindUpDown(window, upDown);
    for (ScrollBox* box : window->findChildren<ScrollBox*>()) box->watchContent();
}

void applyDesignedLook(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        applyFont(control);
        applyTextColor(control);
    }
    // A label keeps its top-left corner and grows, so a caption wider in the substitute face
    // than in the designed one is not cut off.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QSize needed = label->sizeHint();
        label->resize(std::max(label->width(), needed.width()), std::max(label->height(), needed.height()));
    }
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
