#include "bench/PaintCycle.h"
#include "bench/RatioRow.h"
#include "plane/Grad.h"
#include "tests/widget/FormControls.h"

namespace {
// The colour plane window and a bare widget of its plane's size, each shown once and kept for
// the whole run.
struct StepScene {
    StepScene()
    {
        showExposed(*GradForm);
        showExposed(bare);
    }

    PaintCounter planePaints{FormControls(GradForm).image("Image1")};
    BareWidget bare{257, 257};
    PaintCounter barePaints{&bare};
};

StepScene& scene() { return sharedScene<StepScene>(); }

// One step of the track bar, as an arrow key makes it, until the plane is repainted on screen;
// the steps run up to the end of the bar and back.
void trackBarStep()
{
    StepScene& s = scene();
    static auto direction = QAbstractSlider::SliderSingleStepAdd;
    QSlider* bar = FormControls(GradForm).trackBar("TrackBar1");
    if (bar->value() == bar->maximum()) direction = QAbstractSlider::SliderSingleStepSub;
    if (bar->value() == bar->minimum()) direction = QAbstractSlider::SliderSingleStepAdd;
    const int paintsBefore = s.planePaints.paints();
    bar->triggerAction(direction);
    waitForPaint(s.planePaints, paintsBefore);
}

void bareWidgetStep()
{
    StepScene& s = scene();
    const int paintsBefore = s.barePaints.paints();
    s.bare.update();
    waitForPaint(s.barePaints, paintsBefore);
}

const bool registered =
    addRatioRow({"TrackBarStep", "the same cycle on a bare 257 × 257 widget", 10}, trackBarStep, bareWidgetStep);
}  // namespace
