/*
 * Keeps one list of scene destroyers, which destroyScenes runs in the order they were added and
 * then empties, so a scene made again later registers afresh. PaintCounter counts a widget's paint
 * events through an event filter. waitForPaint spins the event loop until that count moves past a
 * value, so a caller reads paints() before it causes the change it waits for.
 */
#include "bench/PaintCycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTest>

#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>>& sceneEnds()
{
    static std::vector<std::function<void()>> ends;
    return ends;
}
}  // namespace

void atSceneEnd(std::function<void()> destroy) { sceneEnds().push_back(std::move(destroy)); }

void destroyScenes()
{
    for (const std::function<void()>& destroy : sceneEnds()) destroy();
    sceneEnds().clear();
}

PaintCounter::PaintCounter(QWidget* watched) { watched->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) ++paints_;
    // Returning false passes the paint on, so the widget still paints; the filter only counts.
    return false;
}

void waitForPaint(const PaintCounter& counter, int paintsBefore)
{
    while (counter.paints() == paintsBefore) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void showExposed(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("%s was not exposed", qPrintable(window.objectName()));
}

BareWidget::BareWidget(int width, int height) : picture_(width, height, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("bare widget"));
    resize(width, height);
    picture_.fill(Qt::white);
}

void BareWidget::paintEvent(QPaintEvent* event)
{
    // Only the asked-for rectangle is copied, from the same place in the picture, so a 9 × 9
    // update draws 81 pixels.
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
}
