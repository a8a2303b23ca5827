#include "picture/Tint.h"

#include "picture/VisibleSquare.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Both directions of item k as one formula, c′ = (scale × c + offset) div 10, which takes the
// same steps for the whole numbers c is: lightening, c + ((10 − k)(255 − c)) div 10 is
// (k × c + 255 × (10 − k)) div 10; darkening, c − ((k − 10) × c) div 10 rounds (20 − k) × c / 10
// up, which is ((20 − k) × c + 9) div 10. The numerator never exceeds 2550.
struct TintLine {
    int scale = 10;
    int offset = 0;
};

TintLine tintLine(int itemIndex)
{
    const int k = itemIndex < 0 || itemIndex > 20 ? 10 : itemIndex;
    if (k <= 10) return {k, 255 * (10 - k)};
    return {20 - k, 9};
}

int tinted(int c, TintLine line) { return (line.scale * c + line.offset) / 10; }

struct TintLines {
    TintLine red;
    TintLine green;
    TintLine blue;
};

ColorValue tintedPixel(ColorValue p, const TintLines& lines)
{
    return rgbColor(tinted(redOf(p), lines.red), tinted(greenOf(p), lines.green), tinted(blueOf(p), lines.blue));
}

void tintRow(const ColorValue* in, ColorValue* out, int width, const TintLines& lines)
{
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each component widened to a 16-bit lane. The high byte gets scale
    // and offset 0 and so comes out 0. n div 10 is the high half of n × 6554 for every n below
    // 16384: 6554 / 65536 exceeds 1/10 by 1/163840, which adds less than 1/10 to n / 10, and
    // n / 10 lies at least 1/10 below the next whole number.
    const auto lanes = [](int red, int green, int blue) {
        return _mm_setr_epi16(static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue), 0,
                              static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue), 0);
    };
    const __m128i scale = lanes(lines.red.scale, lines.green.scale, lines.blue.scale);
    const __m128i offset = lanes(lines.red.offset, lines.green.offset, lines.blue.offset);
    const __m128i tenth = _mm_set1_epi16(6554);
    const __m128i zero = _mm_setzero_si128();
    const auto tint = [&](__m128i components) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(components, scale), offset), tenth);
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i result =
            _mm_packus_epi16(tint(_mm_unpacklo_epi8(pixels, zero)), tint(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), result);
    }
#endif
    for (; x < width; ++x) out[x] = tintedPixel(in[x], lines);
}
}  // namespace

int tintItemIndex(std::string_view text)
{
    const auto found = std::find(kTintItems.begin(), kTintItems.end(), text);
    return found == kTintItems.end() ? 10 : static_cast<int>(found - kTintItems.begin());
}

int tintComponent(int c, int itemIndex) { return tinted(c, tintLine(itemIndex)); }

void drawTint(const Bitmap& picture, int originX, int originY, TintItems items, Bitmap& target)
{
    const TintLines lines{tintLine(items.red), tintLine(items.green), tintLine(items.blue)};
    convertVisibleRows(picture, originX, originY, target,
                       [&lines](const ColorValue* in, ColorValue* out, int width) { tintRow(in, out, width, lines); });
}
