#include "bench/RatioRow.h"
#include "decompose/ColorDecomposition.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kSide = 610;
constexpr std::size_t kWrittenPixels = 2 * 298;  // a tick writes a line of the region and one of a copy

// The window's 610 × 610 decomposition with a split under way.
struct Sweep {
    Sweep()
    {
        copyRegionForSplit(decomposition, Bitmap(400, 400, 0x3366CC), 150, 150, kWhite);
        startSplit(animation);
    }

    Bitmap decomposition{kSide, kSide};
    DecompositionAnimation animation;
};

// One tick of the split, over columns and rows alike: once the split has ended it starts again
// on what it left, which costs the same.
const bool registered = addPixelRow({"animationTick", "copying the same pixels", 8}, kWrittenPixels, [] {
    static Sweep sweep;
    if (animationTick(sweep.decomposition, sweep.animation, kWhite)) startSplit(sweep.animation);
    benchmark::DoNotOptimize(sweep.decomposition.data());
    benchmark::ClobberMemory();
});
}  // namespace
