#include "bench/RatioRow.h"
#include "plane/Grad.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace {
constexpr double kSixtyHertzFrame = 1.0 / 60;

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

// One step of the track bar, as an arrow key makes it, until the plane has been repainted on
// screen; the steps run up to the end of the bar and back.
void trackBarStep(benchmark::State& state)
{
    GradForm->show();
    if (!QTest::qWaitForWindowExposed(GradForm)) {
        state.SkipWithError("the colour plane window was not exposed");
        return;
    }
    QSlider* bar = GradForm->ui.TrackBar1;
    PaintCounter counter;
    GradForm->ui.Image1->installEventFilter(&counter);
    auto direction = QAbstractSlider::SliderSingleStepAdd;
    for (auto _ : state) {
        if (bar->value() == bar->maximum()) direction = QAbstractSlider::SliderSingleStepSub;
        if (bar->value() == bar->minimum()) direction = QAbstractSlider::SliderSingleStepAdd;
        const int paintsBefore = counter.paints;
        bar->triggerAction(direction);
        while (counter.paints == paintsBefore) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    GradForm->ui.Image1->removeEventFilter(&counter);
    GradForm->close();
}

const bool registered =
    addReferenceRow({"TrackBarStep", "one 60 Hz frame", 1}, kSixtyHertzFrame, trackBarStep);
}  // namespace
