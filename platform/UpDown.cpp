/*
 * Auto-repeating arrow buttons step an integer position by one, clamped to minimum and maximum,
 * and optionally mirror it in a bound line edit. A number in range typed in the edit becomes the
 * position. Up or Down, pressed on the control or in the edit, steps the position.
 */
#include "platform/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setAutoRepeat(true);
        // The arrows take no focus, so clicking them leaves focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::TabFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::bindTo(QLineEdit* edit)
{
    edit_ = edit;
    edit_->setText(QString::number(position_));
    connect(edit_, &QLineEdit::textChanged, this, &UpDown::takeTextOfEdit);
    edit_->installEventFilter(this);
}

void UpDown::takeTextOfEdit()
{
    bool isNumber = false;
    const int value = edit_->text().toInt(&isNumber);
    // Text that is not a number or is out of range leaves the position as it was, while the edit
    // keeps showing that text.
    if (isNumber && value >= minimum_ && value <= maximum_) position_ = value;
}

void UpDown::setPosition(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    // At an end the clamped value equals the position and nothing is written. For example, with
    // maximum 10 and position 10, step(+1) leaves the edit alone.
    if (value == position_) return;
    position_ = value;
    if (edit_) edit_->setText(QString::number(position_));
}

void UpDown::step(int delta) { setPosition(position_ + delta); }

bool UpDown::stepByKey(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    step(key == Qt::Key_Up ? +1 : -1);
    return true;
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress && stepByKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (!stepByKey(event->key())) QWidget::keyPressEvent(event);
}
