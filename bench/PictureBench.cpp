#include "bench/RatioRow.h"
#include "picture/GreyLevels.h"
#include "picture/Mosaic.h"
#include "picture/Tint.h"
#include "picture/VisibleSquare.h"

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr std::size_t kSquarePixels = static_cast<std::size_t>(kVisibleSide) * kVisibleSide;
constexpr int kOriginX = 120;
constexpr int kOriginY = 80;
constexpr int kGreyLevelsItem = 0;  // "2"
constexpr int kGreyLevels = 2;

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

// ImageMagick's posterise of the same 405 × 405 pixels, to as many levels as the grey levels row:
// the second reference of every row, an established library's whole-picture colour operation.
// ImageMagick runs on one thread, as ours does. The image is made from the pixels once and each
// run posterises it in place, so neither the conversion from our pixels nor a copy is counted:
// the reference at its fastest.
class MagickPosterise {
public:
    MagickPosterise()
    {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::thread(1);
        std::vector<ColorValue> square;
        square.reserve(kSquarePixels);
        for (int y = 0; y < kVisibleSide; ++y) {
            const ColorValue* row = areas().picture.scanLine(kOriginY + y) + kOriginX;
            square.insert(square.end(), row, row + kVisibleSide);
        }
        // Each colour value is the bytes red, green, blue and an unused one.
        image_.read(kVisibleSide, kVisibleSide, "RGBP", Magick::CharPixel, square.data());
    }

    void run() { image_.posterize(kGreyLevels); }

    static MagickPosterise& shared()
    {
        static MagickPosterise posterise;
        return posterise;
    }

private:
    Magick::Image image_;
};

// aimAgainstCopy: the loops are compiled for the x86-64 baseline's 16-byte vectors while the copy
// beside them takes the processor's widest, so the aims are what those loops reach against an
// AVX-512 copy.
struct PictureOperation {
    std::string name;
    double aimAgainstCopy;
    Work run;
};

const bool registered = [] {
    std::vector<PictureOperation> operations;
    for (const auto& [cells, aim] : {std::pair{2, 3.5}, std::pair{10, 3.5}, std::pair{100, 2.0}})
        operations.push_back({"drawMosaic N = " + std::to_string(cells), aim, [cells] {
                                  drawMosaic(areas().picture, kOriginX, kOriginY, cells, areas().result);
                                  keep(areas().result);
                              }});
    operations.push_back({"drawGreyLevels \"2\"", 2.5, [] {
                              drawGreyLevels(areas().picture, kOriginX, kOriginY, kGreyLevelsItem, areas().result);
                              keep(areas().result);
                          }});
    operations.push_back({"drawTint +3, 0, -3", 5, [] {
                              drawTint(areas().picture, kOriginX, kOriginY,
                                       {tintItemIndex("+3"), tintItemIndex("0"), tintItemIndex("-3")}, areas().result);
                              keep(areas().result);
                          }});
    for (const PictureOperation& operation : operations) {
        addPixelRow({operation.name, "copying the same pixels", operation.aimAgainstCopy}, kSquarePixels,
                    operation.run);
        addRatioRow({operation.name, "ImageMagick posterise, 2 levels, 1 thread", 1}, operation.run,
                    [] { MagickPosterise::shared().run(); });
    }
    return true;
}();
}  // namespace
