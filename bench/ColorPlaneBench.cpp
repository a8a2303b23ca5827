/*
 * Registers a timing row for drawColorPlane with red and a manual amount, set against copying as
 * many pixels.
 */
#include "bench/RatioRow.h"
#include "plane/ColorPlane.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kSide = 256;
constexpr int kStripThickness = 25;
// Three 256 × 25 strips plus the 256 × 256 plane: 19200 + 65536 = 84736 pixels.
constexpr std::size_t kDrawnPixels = 3 * kSide * kStripThickness + kSide * kSide;

struct PlaneBitmaps {
    Bitmap xStrip{kSide + 1, kStripThickness};
    Bitmap yStrip{kStripThickness, kSide + 1};
    Bitmap manualStrip{kSide + 1, kStripThickness};
    Bitmap plane{kSide + 1, kSide + 1};
};

const bool registered = addPixelRow({"drawColorPlane", "copying the same pixels", 2}, kDrawnPixels, [] {
    // Built on the first call and reused by every later one.
    static PlaneBitmaps areas;
    drawColorPlane({areas.xStrip, areas.yStrip, areas.manualStrip, areas.plane}, Primary::Red, manualAmount(8));
    benchmark::DoNotOptimize(areas.plane.data());
    benchmark::ClobberMemory();
});
}  // namespace
