#include "bench/RatioRow.h"
#include "plane/ColorPlane.h"

namespace {
constexpr int kSide = 256;
constexpr int kStripThickness = 25;
constexpr std::size_t kDrawnPixels = 3 * kSide * kStripThickness + kSide * kSide;

void drawPlane(benchmark::State& state)
{
    Bitmap xStrip(kSide + 1, kStripThickness);
    Bitmap yStrip(kStripThickness, kSide + 1);
    Bitmap manualStrip(kSide + 1, kStripThickness);
    Bitmap plane(kSide + 1, kSide + 1);
    for (auto _ : state) {
        drawColorPlane({xStrip, yStrip, manualStrip, plane}, 1, manualAmount(8));
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
}

const bool registered =
    addPixelRow({"DrawPlane", "same pixels into a plain buffer", 2}, kDrawnPixels, drawPlane);
}  // namespace
