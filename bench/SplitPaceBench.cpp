#include "bench/RatioRow.h"
#include "decompose/Colorbunkai.h"
#include "tests/widget/FormControls.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <optional>

namespace {
constexpr int kTicksPerSplit = 597;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void runUntilStopped(const QTimer& timer)
{
    while (timer.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A whole split on the window's own timer, shown and painted, from "分解" to the tick that stops it.
std::optional<double> wholeSplit()
{
    static const bool shown = [] {
        ColorBunkaiForm->show();
        FormControls(ColorBunkaiForm).image("Image1")->setPicture(Bitmap(400, 400, 0x3366CC));
        return QTest::qWaitForWindowExposed(ColorBunkaiForm);
    }();
    if (!shown) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    ColorBunkaiForm->Button2Click();
    runUntilStopped(ColorBunkaiForm->Timer1);
    return secondsSince(start);
}

// The same number of ticks of a bare precise 25 ms timer that does nothing.
std::optional<double> bareTicks()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(25);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == kTicksPerSplit) timer.stop();
    });
    const auto start = std::chrono::steady_clock::now();
    timer.start();
    runUntilStopped(timer);
    return secondsSince(start);
}

// Each round takes two 15-second sweeps, so a few rounds.
const bool registered =
    addTimedRatioRow({"SplitPace", "a bare 25 ms timer ticking as often", 1.01, 3}, wholeSplit, bareTicks);
}  // namespace
