#include "platform/ScrollBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ScrollBox::watchContent()
{
    QWidget* content = widget();
    if (!content) return;
    content->setAutoFillBackground(false);
    for (QObject* child : content->children())
        if (child->isWidgetType()) child->installEventFilter(this);
    fitContent();
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        fitContent();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::fitContent()
{
    QWidget* content = widget();
    if (!content) return;
    QRect covered;
    for (QObject* child : content->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isHidden()) covered |= control->geometry();
    }
    content->resize(covered.isEmpty() ? QSize(0, 0) : QSize(covered.right() + 1, covered.bottom() + 1));
    // The scroll area shows or hides its bars only in a queued call, and until then it takes its
    // ranges from the viewport as it was: content shown again after being hidden would have its
    // far positions cut short by a bar's width. Laying the box out now makes the bars and their
    // ranges final before anyone sets a position.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layoutRequest);
}

int ScrollBox::horizontalPosition() const { return horizontalScrollBar()->value(); }
int ScrollBox::verticalPosition() const { return verticalScrollBar()->value(); }
void ScrollBox::setHorizontalPosition(int position) { horizontalScrollBar()->setValue(position); }
void ScrollBox::setVerticalPosition(int position) { verticalScrollBar()->setValue(position); }
