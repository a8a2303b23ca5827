#pragma once
// What every fuzz target checks of a reader's result. A broken rule aborts, so that libFuzzer,
// or the regression run over the corpus, stops on the input that broke it.
#include "picturefiles/PictureFileErrors.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char* rule)
{
    if (holds) return;
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

// Every pixel of a decoded picture is a colour value: its high byte is clear.
inline void requireColourValues(const Bitmap& picture)
{
    const ColorValue* pixels = picture.data();
    const auto count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    require(std::none_of(pixels, pixels + count, [](ColorValue pixel) { return pixel > kColorMask; }),
            "every pixel is a 24-bit colour value");
}

// A loaded picture has a size and keeps within the program's bound.
inline void requireLoadablePicture(const Bitmap& picture)
{
    require(picture.width() > 0 && picture.height() > 0, "a decoded picture is not empty");
    require(std::int64_t{picture.width()} * picture.height() <= kMaxPicturePixels,
            "a decoded picture keeps within the pixel bound");
    requireColourValues(picture);
}

// Decoding a picture of tens of millions of pixels takes seconds under the sanitizers, and
// nearly every mutation of a header's size field declares one, so a campaign would crawl.
// Pictures above a megapixel are left out up to the program's bound: decoding them only
// repeats the same rows more often. Sizes beyond the bound still go in, to be refused.
constexpr std::int64_t kLargestFuzzedPixels = 1 << 20;

inline bool isFuzzedSize(std::int64_t width, std::int64_t height)
{
    const std::int64_t pixels = std::abs(width) * std::abs(height);  // a top-down bitmap's height is negative
    return pixels <= kLargestFuzzedPixels || pixels > kMaxPicturePixels;
}
