#include "icon/IconFileWriter.h"

#include "icon/IconCanvas.h"
#include "icon/IconPalette.h"
#include "platform/LittleEndianWriter.h"

ColorValue iconTransparentColor(const Bitmap& model) { return model.pixel(0, kIconSide - 1) & kColorMask; }

int iconColorBits(ColorValue color, ColorValue transparentColor)
{
    return isIconTransparent(color, transparentColor) ? 0 : nearestIconFileColor(color & kColorMask);
}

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
    out.u8(kIconFileColorCount);
    out.u8(0);
    out.u16(0);
    out.u16(0);
    out.u32(kIconImageSize);
    out.u32(kIconDirectorySize);

    // Image header: its height counts the colour rows and the mask rows.
    out.u32(kIconInfoHeaderSize);
    out.u32(kIconSide);
    out.u32(2 * kIconSide);
    out.u16(1);  // planes
    out.u16(kIconColorBitsPerCell);
    out.u32(0);  // no compression
    out.u32(kIconColorBitsSize);
    out.u32(0);
    out.u32(0);
    out.u32(kIconFileColorCount);  // colours used
    out.u32(0);

    for (ColorValue color : kIconFileColors) {
        out.u8(blueOf(color));
        out.u8(greenOf(color));
        out.u8(redOf(color));
        out.u8(0);
    }

    const ColorValue transparent = iconTransparentColor(model);
    auto isTransparent = [&](int x, int y) { return isIconTransparent(model.pixel(x, y), transparent); };
    auto colorIndex = [&](int x, int y) { return iconColorBits(model.pixel(x, y), transparent); };

    // Both bit planes run from the bottom row up; the left pixel takes the high bits.
    static_assert(kIconCellsPerColorByte == 2);
    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; x += kIconCellsPerColorByte)
            out.u8((colorIndex(x, y) << kIconColorBitsPerCell) | colorIndex(x + 1, y));
    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; x += kIconCellsPerMaskByte) {
            std::uint32_t maskByte = 0;
            for (int bit = 0; bit < kIconCellsPerMaskByte; ++bit)
                if (isTransparent(x + bit, y)) maskByte |= 0x80u >> bit;
            out.u8(maskByte);
        }
    return bytes;
}
