#include "bench/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace {
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued, so it runs after this paint and the flush to the screen that follows it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }
};
}  // namespace

void exitAfterFirstPaint(QWidget* window) { window->installEventFilter(new FirstPaintWatch(window)); }
