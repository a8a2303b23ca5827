#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// An icon image, of either kind, wider or taller than this is refused: no icon comes near it,
// and the bound keeps a crafted size from making the reader allocate more than 4 MiB.
constexpr int kLargestIconImageSide = 1024;

// PNG-compressed images inside icon files, read from memory with libpng. An image larger than
// kLargestIconImageSide on either side is refused by libpng while it reads the header, before
// anything is allocated for its pixels.

// True when the bytes start with the PNG signature.
bool isPngImage(std::span<const std::uint8_t> image);

// The size and depth of an icon image as its header gives them.
struct IconImageShape {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // for a PNG image bit depth × channels: 8 for 8-bit palette, 32 for 8-bit RGBA
};

// The size and depth the header gives, or nothing when libpng cannot read a header within the
// bound.
std::optional<IconImageShape> readPngImageShape(std::span<const std::uint8_t> image);

// Pixels as 8-bit red, green, blue and straight alpha, rows top-down.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The whole image, every colour type and depth converted to 8-bit RGBA: palette and grey images
// expanded, transparency chunks turned into alpha, 16-bit samples scaled to the nearest 8-bit
// level, images without alpha made opaque, interlaced images put together. Gamma and colour
// profile chunks are ignored, as the colour bits of the other icon images carry no such data.
// Nothing when the image is damaged, cut short or beyond the bound.
std::optional<RgbaImage> decodePngImage(std::span<const std::uint8_t> image);
