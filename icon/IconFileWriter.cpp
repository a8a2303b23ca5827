#include "icon/IconFileWriter.h"

#include "icon/IconCanvas.h"
#include "icon/IconColorIndices.h"
#include "icon/IconPalette.h"

namespace {
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColorTableSize = 16 * 4;
constexpr std::uint32_t kColorBitsSize = kIconSide * kIconSide / 2;
constexpr std::uint32_t kMaskRowSize = kIconSide / 8;
constexpr std::uint32_t kImageSize = kInfoHeaderSize + kColorTableSize + kColorBitsSize + kMaskRowSize * kIconSide;
static_assert(kDirectorySize + kImageSize == kIconFileSize);

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void u16(std::uint32_t value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(value);
        u16(value >> 16);
    }

private:
    std::vector<std::uint8_t>& bytes_;
};
}  // namespace

std::vector<std::uint8_t> encodeIconFile(const Bitmap& model)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kIconFileSize);
    LittleEndianWriter out(bytes);

    // Directory with its one entry. Planes and bit count stay 0 here; the image header has them.
    out.u16(0);
    out.u16(1);  // icon
    out.u16(1);  // image count
    out.u8(kIconSide);
    out.u8(kIconSide);
    out.u8(16);  // colour count
    out.u8(0);
    out.u16(0);
    out.u16(0);
    out.u32(kImageSize);
    out.u32(kDirectorySize);

    // Image header: its height counts the colour rows and the mask rows.
    out.u32(kInfoHeaderSize);
    out.u32(kIconSide);
    out.u32(2 * kIconSide);
    out.u16(1);  // planes
    out.u16(4);  // bits per pixel
    out.u32(0);  // no compression
    out.u32(kColorBitsSize);
    out.u32(0);
    out.u32(0);
    out.u32(16);  // colours used
    out.u32(0);

    for (ColorValue color : kIconFileColors) {
        out.u8(blueOf(color));
        out.u8(greenOf(color));
        out.u8(redOf(color));
        out.u8(0);
    }

    const ColorValue transparent = model.pixel(0, kIconSide - 1) & kColorMask;
    auto isTransparent = [&](int x, int y) { return (model.pixel(x, y) & kColorMask) == transparent; };
    const IconColorIndices shownIndices = iconColorIndices(model);
    auto colorIndex = [&](int x, int y) { return isTransparent(x, y) ? 0 : shownIndices[y * kIconSide + x]; };

    // Both bit planes run from the bottom row up; the left pixel takes the high bits.
    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; x += 2) out.u8((colorIndex(x, y) << 4) | colorIndex(x + 1, y));
    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; x += 8) {
            std::uint32_t maskByte = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (isTransparent(x + bit, y)) maskByte |= 0x80u >> bit;
            out.u8(maskByte);
        }
    return bytes;
}
