#include "platform/ImageArea.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <cmath>
#include <utility>

namespace {
// The bitmap pixel under the mouse. Qt rounds a widget's own event position to whole logical
// pixels, so on a scaled screen (a projector at 2×) the right half of a pixel would count as the
// next one. The position in the window keeps its fraction: the rounding is undone with it.
QPoint bitmapPosition(const QMouseEvent* event)
{
    const QPointF scene = event->scenePosition();
    const QPointF p = event->position() + (scene - QPointF(scene.toPoint()));
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

ImageArea::ImageArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
}

void ImageArea::createPicture()
{
    if (hasPicture_) return;
    bitmap_ = Bitmap(width(), height(), kWhite);
    bitmap_.markDamaged(bitmap_.bounds());
    hasPicture_ = true;
    scheduleRepaint();
}

Bitmap& ImageArea::canvas()
{
    createPicture();
    scheduleRepaint();
    return bitmap_;
}

void ImageArea::clearPicture()
{
    bitmap_ = Bitmap();
    hasPicture_ = false;
    update();
}

void ImageArea::setPicture(Bitmap picture)
{
    bitmap_ = std::move(picture);
    bitmap_.takeDamage();
    hasPicture_ = true;
    resize(bitmap_.width(), bitmap_.height());
    update();
}

void ImageArea::reportHovering() { setMouseTracking(true); }

void ImageArea::scheduleRepaint()
{
    if (repaintScheduled_) return;
    repaintScheduled_ = true;
    QMetaObject::invokeMethod(this, &ImageArea::repaintDamage, Qt::QueuedConnection);
}

void ImageArea::repaintDamage()
{
    repaintScheduled_ = false;
    QRegion damage;
    for (const Rect& rect : bitmap_.takeDamage()) damage += QRect(rect.left, rect.top, rect.width(), rect.height());
    if (!damage.isEmpty()) update(damage);
}

void ImageArea::paintEvent(QPaintEvent* event)
{
    if (!hasPicture_ || bitmap_.isEmpty()) return;
    QPainter painter(this);
    const QRect picture(0, 0, bitmap_.width(), bitmap_.height());
    for (const QRect& damaged : event->region()) {
        const QRect area = damaged & picture;
        if (area.isEmpty()) continue;
        // Only the part to repaint is turned into the screen's own opaque format.
        QImage tile(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y) {
            const ColorValue* from = bitmap_.scanLine(area.top() + y) + area.left();
            auto* to = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < area.width(); ++x) to[x] = qRgb(redOf(from[x]), greenOf(from[x]), blueOf(from[x]));
        }
        painter.drawImage(area.topLeft(), tile);
    }
}

void ImageArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    emit mousePressed(event->button(), p.x(), p.y());
}

void ImageArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    if (hasMouseTracking() && event->buttons() == Qt::NoButton)
        emit hovered(p.x(), p.y());
    else
        emit mouseMoved(p.x(), p.y());
}

void ImageArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit hoverLeft();
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    emit mouseReleased(event->button(), p.x(), p.y());
    if (event->button() == Qt::LeftButton && rect().contains(p)) emit clicked();
}
