#include "platform/ImageArea.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <bit>
#include <cmath>

static_assert(std::endian::native == std::endian::little,
              "image areas show colour values as RGBX bytes, which needs a little-endian machine");

namespace {
QPoint bitmapPosition(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

ImageArea::ImageArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
}

Bitmap& ImageArea::canvas()
{
    if (!hasPicture_) {
        bitmap_ = Bitmap(width(), height(), kWhite);
        bitmap_.markDamaged(bitmap_.bounds());
        hasPicture_ = true;
    }
    scheduleRepaint();
    return bitmap_;
}

void ImageArea::clearPicture()
{
    bitmap_ = Bitmap();
    hasPicture_ = false;
    update();
}

void ImageArea::scheduleRepaint()
{
    if (repaintScheduled_) return;
    repaintScheduled_ = true;
    QMetaObject::invokeMethod(this, &ImageArea::repaintDamage, Qt::QueuedConnection);
}

void ImageArea::repaintDamage()
{
    repaintScheduled_ = false;
    const Rect damage = bitmap_.takeDamage();
    if (!damage.isEmpty()) update(damage.left, damage.top, damage.width(), damage.height());
}

void ImageArea::paintEvent(QPaintEvent* event)
{
    if (!hasPicture_ || bitmap_.isEmpty()) return;
    // The pixel layout 0x00BBGGRR is byte order R, G, B, unused on little-endian machines.
    const QImage view(reinterpret_cast<const uchar*>(bitmap_.data()), bitmap_.width(), bitmap_.height(),
                      bitmap_.width() * 4, QImage::Format_RGBX8888);
    QPainter painter(this);
    const QRect area = event->rect() & QRect(0, 0, bitmap_.width(), bitmap_.height());
    painter.drawImage(area, view, area);
}

void ImageArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    emit mousePressed(event->button(), p.x(), p.y());
}

void ImageArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    emit mouseMoved(p.x(), p.y());
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = bitmapPosition(event);
    emit mouseReleased(event->button(), p.x(), p.y());
    if (event->button() == Qt::LeftButton && rect().contains(p)) emit clicked();
}
