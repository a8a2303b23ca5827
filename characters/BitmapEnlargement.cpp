#include "characters/BitmapEnlargement.h"

namespace {
constexpr int kReadSide = 24;
constexpr int kBlockSide = 16;
constexpr int kOffset = 20;
}  // namespace

void enlargeSmallBitmap(const Bitmap& small, Bitmap& target)
{
    for (int x = 0; x < kReadSide; ++x)
        for (int y = 0; y < kReadSide; ++y)
            if (small.pixel(x, y) == kBlack) {
                const int left = kOffset + kBlockSide * x;
                const int top = kOffset + kBlockSide * y;
                target.fillRect({left, top, left + kBlockSide, top + kBlockSide}, kBlack);
            }
}
