#include "picture/Tint.h"

#include "picture/VisibleSquare.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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
    const int tenths = tintTenths(itemIndex);
    if (tenths >= 0) return {10 - tenths, 255 * tenths};
    return {10 + tenths, 9};
}

int tinted(int c, TintLine line) { return (line.scale * c + line.offset) / 10; }

struct TintLines {
    TintLine red;
    TintLine green;
    TintLine blue;
};

// Sixteen pixels at a time as 64 bytes, each with the scale and offset of its component; the
// high byte gets scale and offset 0 and so comes out 0. n div 10 is (n × 6554) >> 16 for every
// n below 16384: 6554 / 65536 exceeds 1/10 by 1/163840, which adds less than 1/10 to n / 10,
// and n / 10 lies at least 1/10 below the next whole number. Written as plain loops over
// 16-bit numbers, which the compiler turns into vector multiplications.
constexpr int kBlockPixels = 16;
constexpr int kBlockBytes = kBlockPixels * 4;

struct TintBlock {
    explicit TintBlock(const TintLines& lines)
    {
        for (int i = 0; i < kBlockBytes; i += 4) {
            scale[i] = static_cast<std::uint16_t>(lines.red.scale);
            scale[i + 1] = static_cast<std::uint16_t>(lines.green.scale);
            scale[i + 2] = static_cast<std::uint16_t>(lines.blue.scale);
            offset[i] = static_cast<std::uint16_t>(lines.red.offset);
            offset[i + 1] = static_cast<std::uint16_t>(lines.green.offset);
            offset[i + 2] = static_cast<std::uint16_t>(lines.blue.offset);
        }
    }
    std::array<std::uint16_t, kBlockBytes> scale{};
    std::array<std::uint16_t, kBlockBytes> offset{};
};

// Tints the pixels of one block in place.
void tintBlock(std::array<std::uint8_t, kBlockBytes>& bytes, const TintBlock& block)
{
    for (int i = 0; i < kBlockBytes; ++i) {
        const auto n = static_cast<std::uint16_t>(block.scale[i] * bytes[i] + block.offset[i]);
        bytes[i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(n) * 6554) >> 16);
    }
}

// The row in whole blocks; the few pixels after the last whole block go through one block of
// their own, so that no pixel takes a slower path.
void tintRow(const ColorValue* in, ColorValue* out, int width, const TintBlock& shared)
{
    // A copy of its own, which the compiler knows nothing else writes, stays in vector registers.
    const TintBlock block = shared;
    std::array<std::uint8_t, kBlockBytes> bytes;
    int x = 0;
    for (; x + kBlockPixels <= width; x += kBlockPixels) {
        std::memcpy(bytes.data(), in + x, kBlockBytes);
        tintBlock(bytes, block);
        std::memcpy(out + x, bytes.data(), kBlockBytes);
    }
    if (x == width) return;
    const std::size_t rest = static_cast<std::size_t>(width - x) * sizeof(ColorValue);
    bytes.fill(0);
    std::memcpy(bytes.data(), in + x, rest);
    tintBlock(bytes, block);
    std::memcpy(out + x, bytes.data(), rest);
}
}  // namespace

int tintItemIndex(std::string_view text)
{
    const auto found = std::find(kTintItems.begin(), kTintItems.end(), text);
    return found == kTintItems.end() ? kNeutralTintItem : static_cast<int>(found - kTintItems.begin());
}

int tintItemUsed(int itemIndex)
{
    return itemIndex < 0 || itemIndex >= static_cast<int>(kTintItems.size()) ? kNeutralTintItem : itemIndex;
}

int tintTenths(int itemIndex) { return kNeutralTintItem - tintItemUsed(itemIndex); }

int tintComponent(int c, int itemIndex) { return tinted(c, tintLine(itemIndex)); }

void drawTint(const Bitmap& picture, int originX, int originY, TintItems items, Bitmap& target)
{
    const TintBlock block({tintLine(items.red), tintLine(items.green), tintLine(items.blue)});
    convertVisibleRows(picture, originX, originY, target,
                       [&block](const ColorValue* in, ColorValue* out, int width) { tintRow(in, out, width, block); });
}
