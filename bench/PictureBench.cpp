#include "bench/RatioRow.h"
#include "picture/GreyLevels.h"
#include "picture/Mosaic.h"
#include "picture/Tint.h"
#include "picture/VisibleSquare.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {
constexpr std::size_t kSquarePixels = static_cast<std::size_t>(kVisibleSide) * kVisibleSide;
constexpr int kOriginX = 120;
constexpr int kOriginY = 80;

// A photo-sized picture scrolled so that the square lies inside it, and the result area.
struct Areas {
    Areas()
    {
        std::uint32_t state = 12345;
        for (int y = 0; y < picture.height(); ++y) {
            ColorValue* row = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x) {
                state = state * 1664525 + 1013904223;
                row[x] = state >> 8;
            }
        }
    }

    Bitmap picture{1000, 800};
    Bitmap result{kVisibleSide, kVisibleSide};
};

Areas& areas()
{
    static Areas shared;
    return shared;
}

void keep(const Bitmap& result)
{
    benchmark::DoNotOptimize(result.data());
    benchmark::ClobberMemory();
}

const bool registered = [] {
    for (const int cells : {2, 10, 100})
        addPixelRow({"drawMosaic N = " + std::to_string(cells), "copying the same pixels", 2}, kSquarePixels, [cells] {
            drawMosaic(areas().picture, kOriginX, kOriginY, cells, areas().result);
            keep(areas().result);
        });
    addPixelRow({"drawGreyLevels \"2\"", "copying the same pixels", 2}, kSquarePixels, [] {
        drawGreyLevels(areas().picture, kOriginX, kOriginY, 0, areas().result);
        keep(areas().result);
    });
    addPixelRow({"drawTint +3, 0, -3", "copying the same pixels", 2}, kSquarePixels, [] {
        drawTint(areas().picture, kOriginX, kOriginY, {tintItemIndex("+3"), tintItemIndex("0"), tintItemIndex("-3")},
                 areas().result);
        keep(areas().result);
    });
    return true;
}();
}  // namespace
