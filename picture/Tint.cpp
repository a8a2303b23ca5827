#include "picture/Tint.h"

#include "picture/VisibleSquare.h"

#include <algorithm>

int tintItemIndex(std::string_view text)
{
    const auto found = std::find(kTintItems.begin(), kTintItems.end(), text);
    return found == kTintItems.end() ? 10 : static_cast<int>(found - kTintItems.begin());
}

int tintComponent(int c, int itemIndex)
{
    const int k = itemIndex < 0 || itemIndex > 20 ? 10 : itemIndex;
    if (k <= 10) return c + ((10 - k) * (255 - c)) / 10;
    return c - ((k - 10) * c) / 10;
}

void drawTint(const Bitmap& picture, int originX, int originY, TintItems items, Bitmap& target)
{
    // One table per component, each tinted value already in its place in a colour value.
    std::array<ColorValue, 256> red{};
    std::array<ColorValue, 256> green{};
    std::array<ColorValue, 256> blue{};
    for (int c = 0; c < 256; ++c) {
        red[c] = static_cast<ColorValue>(tintComponent(c, items.red));
        green[c] = static_cast<ColorValue>(tintComponent(c, items.green)) << 8;
        blue[c] = static_cast<ColorValue>(tintComponent(c, items.blue)) << 16;
    }
    convertVisibleSquare(picture, originX, originY, target, [&](ColorValue p) {
        return red[p & 0xFF] | green[(p >> 8) & 0xFF] | blue[(p >> 16) & 0xFF];
    });
}
