/*
 * Ends the program at a window's first paint, printing the CPU time used so far and the peak
 * resident size. exitAfterFirstPaint installs a filter owned by the window; on the first Paint
 * event the filter removes itself and queues the report and the exit on the application object.
 */
#include "bench/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>

namespace {
double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; }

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
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                // ru_maxrss is in kilobytes on Linux.
                std::printf("painted %.6f %ld\n", seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        // False lets the paint itself go on.
        return false;
    }
};
}  // namespace

void exitAfterFirstPaint(QWidget* window) { window->installEventFilter(new FirstPaintWatch(window)); }
