/*
 * Decodes an icon file's bytes into a 32 × 32 preview bitmap. imagesOf cuts out one byte span per
 * directory entry, and chosenImage picks one by the size and depth its header claims.
 * decodeIconPreview then decodes that image as PNG or as a DIB vetted by parseDib and draws it
 * over white. Smaller images leave white cells, and larger ones are cropped to their top-left 32 ×
 * 32. Bad input throws PlatformError with the read-error or invalid-icon message.
 */
#include "icon/IconFileReader.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileFormat.h"
#include "icon/IconPngImage.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {
const char* const kReadError = "ストリームからの読み込みエラー";
const char* const kInvalidIcon = "アイコンイメージが不正です";

using Bytes = std::span<const std::uint8_t>;

// Callers check that the bytes read lie inside the span.
std::uint32_t u16At(Bytes bytes, std::size_t at) { return bytes[at] | (std::uint32_t{bytes[at + 1]} << 8); }
// Little-endian: the bytes 01 00 00 00 read as 1.
std::uint32_t u32At(Bytes bytes, std::size_t at) { return u16At(bytes, at) | (u16At(bytes, at + 2) << 16); }
// A stored 0xFFFFFFFF reads as −1, which the width and height checks then reject.
std::int32_t i32At(Bytes bytes, std::size_t at) { return static_cast<std::int32_t>(u32At(bytes, at)); }

// Rows are padded to whole 32-bit words: 5 pixels at 4 bits is 20 bits, which takes 4 bytes.
std::uint64_t rowBytes(std::uint64_t width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The leftmost pixel is in the most significant bit: x = 9 reads bit 6 of byte 1.
bool isMaskBitSet(Bytes row, int x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

// A DIB image inside an icon file: header, colour table, colour rows and mask rows, bottom-up.
struct DibImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    Bytes colorTable;
    Bytes colorBits;
    Bytes maskBits;
    std::size_t colorRowBytes = 0;
    std::size_t maskRowBytes = 0;

    // A colour index past the colour table reads black.
    ColorValue tableColor(std::uint32_t index) const
    {
        if (index >= colorTable.size() / kIconColorTableEntrySize) return kBlack;
        const Bytes entry = colorTable.subspan(index * kIconColorTableEntrySize, kIconColorTableEntrySize);
        // Table entries hold blue, green and red, so bytes 2, 1 and 0 give red, green and blue.
        return rgbColor(entry[2], entry[1], entry[0]);
    }

    bool hasAlpha() const
    {
        if (bitsPerPixel != 32) return false;
        // Byte 3 of each 4-byte pixel is its alpha. If every alpha is zero, the image counts as
        // having none and the mask decides transparency instead.
        for (std::size_t at = 3; at < colorBits.size(); at += 4)
            if (colorBits[at] != 0) return true;
        return false;
    }
};

// The image described by a DIB header, when its depth is one we decode and all its parts lie
// inside the image's bytes. Sizes are checked by division, so no crafted size can overflow.
std::optional<DibImage> parseDib(Bytes image)
{
    // Every field read below lies within the first 40 bytes, so this one check covers them all.
    if (image.size() < kIconInfoHeaderSize) return std::nullopt;
    const std::uint32_t headerSize = u32At(image, 0);
    const std::int32_t width = i32At(image, 4);
    // The height field counts colour rows and mask rows together, so the image height is half of
    // it.
    const std::int32_t doubledHeight = i32At(image, 8);
    const int bitsPerPixel = static_cast<int>(u16At(image, 14));
    const std::uint32_t compression = u32At(image, 16);
    const std::uint32_t colorsUsed = u32At(image, 32);

    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
                            bitsPerPixel == 32;
    // A header larger than the image is refused, so subtracting it below cannot wrap. A doubled
    // height below 2 would leave no rows.
    if (headerSize < kIconInfoHeaderSize || headerSize > image.size() || width <= 0 ||
        width > kLargestIconImageSide || doubledHeight < 2 || doubledHeight / 2 > kLargestIconImageSide ||
        compression != 0 || !knownDepth)
        return std::nullopt;

    std::uint64_t tableEntries = colorsUsed;
    // Up to 8 bits, the table may hold at most 2^depth entries, and zero means the full table,
    // such as 16 for 4 bits. Deeper images use colorsUsed as it stands.
    if (bitsPerPixel <= 8) {
        const std::uint64_t fullTable = std::uint64_t{1} << bitsPerPixel;
        if (tableEntries > fullTable) return std::nullopt;
        if (tableEntries == 0) tableEntries = fullTable;
    }
    std::uint64_t available = image.size() - headerSize;
    // Dividing the space instead of multiplying the entry count keeps a huge colorsUsed from
    // overflowing.
    if (tableEntries > available / kIconColorTableEntrySize) return std::nullopt;
    available -= tableEntries * kIconColorTableEntrySize;

    DibImage dib;
    dib.width = width;
    dib.height = doubledHeight / 2;
    dib.bitsPerPixel = bitsPerPixel;
    const std::uint64_t colorRowBytes = rowBytes(static_cast<std::uint64_t>(width), bitsPerPixel);
    const std::uint64_t maskRowBytes = rowBytes(static_cast<std::uint64_t>(width), 1);
    // The height must fit as whole colour-plus-mask rows. A 32 × 32 image at 4 bits needs 16 + 4
    // bytes per row, which is 640 bytes.
    if (static_cast<std::uint64_t>(dib.height) > available / (colorRowBytes + maskRowBytes)) return std::nullopt;
    dib.colorRowBytes = static_cast<std::size_t>(colorRowBytes);
    dib.maskRowBytes = static_cast<std::size_t>(maskRowBytes);

    const Bytes afterHeader = image.subspan(headerSize);
    // The table, colour rows and mask rows follow the header back to back. The checks above keep
    // each inside the image, and any trailing bytes are ignored.
    dib.colorTable = afterHeader.first(static_cast<std::size_t>(tableEntries * kIconColorTableEntrySize));
    dib.colorBits = afterHeader.subspan(dib.colorTable.size(), dib.colorRowBytes * dib.height);
    dib.maskBits = afterHeader.subspan(dib.colorTable.size() + dib.colorBits.size(), dib.maskRowBytes * dib.height);
    return dib;
}

// The size and depth an image's header gives, before anything else of it is checked; nothing
// when there is no header to read.
std::optional<IconImageShape> shapeOf(Bytes image)
{
    if (isPngImage(image)) return readPngImageShape(image);
    // A DIB header shorter than 40 bytes gives no shape, so such an image can be chosen only as
    // the first-image fallback.
    if (image.size() < kIconInfoHeaderSize || u32At(image, 0) < kIconInfoHeaderSize) return std::nullopt;
    // Only the height is halved here; width and depth are taken unchecked, and parseDib vets them
    // later.
    return IconImageShape{i32At(image, 4), i32At(image, 8) / 2, static_cast<int>(u16At(image, 14))};
}

// The 32 × 32 image where the file has one (the deepest, then the first), else the first.
Bytes chosenImage(const std::vector<Bytes>& images)
{
    std::size_t chosen = 0;
    // Starting at −1 lets a 32 × 32 image of any depth win. The strict comparison keeps the
    // earlier of equal depths: with 4, 8 and 8 bits, the second image is chosen.
    int chosenDepth = -1;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::optional<IconImageShape> shape = shapeOf(images[i]);
        if (shape && shape->width == kIconSide && shape->height == kIconSide && shape->bitsPerPixel > chosenDepth) {
            chosen = i;
            chosenDepth = shape->bitsPerPixel;
        }
    }
    // Without any 32 × 32 image, index 0 stays; imagesOf never returns an empty list, so it
    // exists.
    return images[chosen];
}

// The bytes of every image the directory lists. A file that ends inside its directory or
// before the end of any image is cut short, whichever image would be drawn.
std::vector<Bytes> imagesOf(Bytes file)
{
    if (file.size() < kIconDirectoryHeaderSize) throw PlatformError(kReadError);
    // The type word must be 1, so cursor files (type 2) and other types are refused.
    if (u16At(file, 2) != 1) throw PlatformError(kInvalidIcon);
    const std::size_t count = u16At(file, 4);
    if (count == 0) throw PlatformError(kInvalidIcon);
    // The count is at most 65535, so the directory size cannot overflow.
    if (file.size() < kIconDirectoryHeaderSize + count * kIconDirectoryEntrySize) throw PlatformError(kReadError);

    std::vector<Bytes> images;
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kIconDirectoryHeaderSize + i * kIconDirectoryEntrySize;
        const std::uint64_t size = u32At(file, entry + 8);
        const std::uint64_t offset = u32At(file, entry + 12);
        // Checking the offset first, and then the size against what follows it, avoids adding the
        // two, which could wrap.
        if (offset > file.size() || size > file.size() - offset) throw PlatformError(kReadError);
        images.push_back(file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)));
    }
    return images;
}

ColorValue blendOverWhite(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    // Rounds to the nearest value: v = 0 at alpha 128 gives (32385 + 127) / 255 = 127.
    auto channel = [alpha](int value) { return (value * alpha + 255 * (255 - alpha) + 127) / 255; };
    return rgbColor(channel(red), channel(green), channel(blue));
}

void drawOverWhite(Bitmap& preview, const DibImage& dib)
{
    const bool blendsByAlpha = dib.hasAlpha();
    const int rows = std::min(dib.height, kIconSide);
    const int columns = std::min(dib.width, kIconSide);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up, so preview row y comes from stored row height − 1 − y; in a
        // 32-high image, row 0 is stored row 31.
        const std::size_t storedRow = static_cast<std::size_t>(dib.height - 1 - y);
        const Bytes colorRow = dib.colorBits.subspan(storedRow * dib.colorRowBytes, dib.colorRowBytes);
        const Bytes maskRow = dib.maskBits.subspan(storedRow * dib.maskRowBytes, dib.maskRowBytes);
        ColorValue* out = preview.scanLine(y);
        for (int x = 0; x < columns; ++x) {
            ColorValue color;
            if (dib.bitsPerPixel <= 8) {
                const std::size_t bitOffset = static_cast<std::size_t>(x) * dib.bitsPerPixel;
                // The shift counts from the left of the byte. At 4 bits, x = 3 has bit offset 12,
                // so it reads byte 1 with shift 0, its low half.
                const int shift = 8 - dib.bitsPerPixel - static_cast<int>(bitOffset % 8);
                color = dib.tableColor((colorRow[bitOffset / 8] >> shift) & ((1u << dib.bitsPerPixel) - 1));
            } else {
                // 24-bit pixels take 3 bytes and 32-bit pixels take 4, both in blue, green, red
                // order.
                const Bytes pixel = colorRow.subspan(static_cast<std::size_t>(x) * (dib.bitsPerPixel / 8));
                if (blendsByAlpha) {
                    // When the image carries any alpha, alpha alone decides how a pixel blends,
                    // and the mask is ignored.
                    out[x] = blendOverWhite(pixel[2], pixel[1], pixel[0], pixel[3]);
                    continue;
                }
                color = rgbColor(pixel[2], pixel[1], pixel[0]);
            }
            // This follows the format's AND-then-XOR drawing over white. A set mask bit XORs the
            // colour with white, so black shows white and other colours invert; a clear bit keeps
            // the colour.
            out[x] = ((isMaskBitSet(maskRow, x) ? kWhite : kBlack) ^ color) & kColorMask;
        }
    }
    preview.markDamaged({0, 0, columns, rows});
}

void drawOverWhite(Bitmap& preview, const RgbaImage& png)
{
    const int rows = std::min(png.height, kIconSide);
    const int columns = std::min(png.width, kIconSide);
    for (int y = 0; y < rows; ++y) {
        // The PNG pixels are read top-down, 4 bytes each in red, green, blue, alpha order, so no
        // row flip is needed.
        const std::uint8_t* pixel = png.rgba.data() + static_cast<std::size_t>(y) * png.width * 4;
        ColorValue* out = preview.scanLine(y);
        for (int x = 0; x < columns; ++x, pixel += 4) out[x] = blendOverWhite(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
    preview.markDamaged({0, 0, columns, rows});
}
}  // namespace

Bitmap decodeIconPreview(Bytes bytes)
{
    // A bad directory throws from imagesOf before any image is chosen.
    const Bytes image = chosenImage(imagesOf(bytes));
    Bitmap preview(kIconSide, kIconSide, kWhite);
    if (isPngImage(image)) {
        const std::optional<RgbaImage> png = decodePngImage(image);
        // Both a PNG that fails to decode and a DIB that parseDib refuses give the invalid-icon
        // error.
        if (!png) throw PlatformError(kInvalidIcon);
        drawOverWhite(preview, *png);
    } else {
        const std::optional<DibImage> dib = parseDib(image);
        if (!dib) throw PlatformError(kInvalidIcon);
        drawOverWhite(preview, *dib);
    }
    return preview;
}
