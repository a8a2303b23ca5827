#pragma once
#include <cstdint>

// A colour value 0x00BBGGRR: red in the low byte. Amounts of a primary are 0..255.
using ColorValue = std::uint32_t;

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlack = 0x000000;
constexpr ColorValue kColorMask = 0xFFFFFF;

constexpr ColorValue rgbColor(int red, int green, int blue)
{
    return static_cast<ColorValue>(red + 256 * green + 65536 * blue);
}
constexpr int redOf(ColorValue c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorValue c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorValue c) { return static_cast<int>((c >> 16) & 0xFF); }
