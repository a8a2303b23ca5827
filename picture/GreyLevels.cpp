#include "picture/GreyLevels.h"

#include "picture/VisibleSquare.h"

namespace {
void maskRow(const ColorValue* __restrict in, ColorValue* __restrict out, int width, ColorValue mask)
{
    for (int x = 0; x < width; ++x) out[x] = in[x] & mask;
}
}  // namespace

int greyLevelBits(int itemIndex)
{
    if (itemIndex < 0 || itemIndex > 7) return 0;
    return itemIndex + 1;
}

int greyLevelStep(int itemIndex)
{
    const int bits = greyLevelBits(itemIndex);
    if (bits == 0) return 0;
    return 256 >> bits;
}

void drawGreyLevels(const Bitmap& picture, int originX, int originY, int itemIndex, Bitmap& target)
{
    const int step = greyLevelStep(itemIndex);
    if (step == 0) return;
    // The step is a power of two, so (c div step) × step clears the low bits of each component;
    // the mask also drops the high byte of pixels read beyond the picture.
    const ColorValue mask = static_cast<ColorValue>(256 - step) * 0x010101;
    convertVisibleRows(picture, originX, originY, target,
                       [mask](const ColorValue* in, ColorValue* out, int width) { maskRow(in, out, width, mask); });
}
