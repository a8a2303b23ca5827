/*
 * Redraws each exactly black pixel of the small rendering as a 16-pixel black block, shifted 20
 * pixels in from the target's corner.
 */
#include "characters/BitmapEnlargement.h"

namespace {
constexpr int kBlockSide = 16;
constexpr int kOffset = 20;
}  // namespace

void enlargeSmallBitmap(const Bitmap& small, Bitmap& target)
{
    for (int x = 0; x < kSmallRenderingSide; ++x)
        for (int y = 0; y < kSmallRenderingSide; ++y)
            if (small.pixel(x, y) == kBlack) {
                // Pixel (2, 1) gives the block (52, 36)–(68, 52).
                const int left = kOffset + kBlockSide * x;
                const int top = kOffset + kBlockSide * y;
                target.fillRect({left, top, left + kBlockSide, top + kBlockSide}, kBlack);
            }
}
