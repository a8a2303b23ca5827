#include "bench/RatioRow.h"
#include "plane/Grad.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the watched widget has painted once more.
void waitForPaint(const PaintCounter& counter, int paintsBefore)
{
    while (counter.paints == paintsBefore) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The plainest step-to-paint cycle: a bare widget of the plane's size that repaints its picture.
class BarePlane : public QWidget {
public:
    BarePlane()
    {
        resize(257, 257);
        picture.fill(Qt::white);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }

private:
    QImage picture{257, 257, QImage::Format_RGB32};
};

// The colour plane window and the bare widget, each shown once and kept for the whole run.
struct StepScene {
    StepScene()
    {
        GradForm->show();
        if (!QTest::qWaitForWindowExposed(GradForm)) qFatal("the colour plane window was not exposed");
        GradForm->ui.Image1->installEventFilter(&planePaints);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare)) qFatal("the bare widget was not exposed");
        bare.installEventFilter(&barePaints);
    }

    PaintCounter planePaints;
    PaintCounter barePaints;
    BarePlane bare;
};

StepScene& scene()
{
    static StepScene shown;
    return shown;
}

// One step of the track bar, as an arrow key makes it, until the plane is repainted on screen;
// the steps run up to the end of the bar and back.
void trackBarStep()
{
    StepScene& s = scene();
    static auto direction = QAbstractSlider::SliderSingleStepAdd;
    QSlider* bar = GradForm->ui.TrackBar1;
    if (bar->value() == bar->maximum()) direction = QAbstractSlider::SliderSingleStepSub;
    if (bar->value() == bar->minimum()) direction = QAbstractSlider::SliderSingleStepAdd;
    const int paintsBefore = s.planePaints.paints;
    bar->triggerAction(direction);
    waitForPaint(s.planePaints, paintsBefore);
}

void bareWidgetStep()
{
    StepScene& s = scene();
    const int paintsBefore = s.barePaints.paints;
    s.bare.update();
    waitForPaint(s.barePaints, paintsBefore);
}

const bool registered =
    addRatioRow({"TrackBarStep", "the same cycle on a bare 257 × 257 widget", 10}, trackBarStep, bareWidgetStep);
}  // namespace
