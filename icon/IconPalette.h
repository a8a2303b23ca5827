#pragma once
#include "platform/ColorValue.h"

#include <array>
#include <string_view>

struct PaletteSquare {
    std::string_view controlName;
    ColorValue color;
};

// The sixteen palette squares of the icon editor, row by row through their 4 × 4 block.
inline constexpr std::array<PaletteSquare, 16> kIconPalette{{
    {"ImageWhi", 0xFFFFFF}, {"ImageYel", 0x00FFFF}, {"ImageAqu", 0xFFFF00}, {"ImageFuc", 0xFF00FF},
    {"ImageSil", 0xC0C0C0}, {"ImageLim", 0x00FF00}, {"ImageBlu", 0xFF0000}, {"ImageRed", 0x0000FF},
    {"ImageGra", 0x808080}, {"ImageGre", 0x008000}, {"ImageTea", 0x808000}, {"ImagePur", 0x800080},
    {"ImageBla", 0x000000}, {"ImageOli", 0x008080}, {"ImageNav", 0x800000}, {"ImageMar", 0x000080},
}};

// The colour table of a saved icon file: the same sixteen colours, black first, so that index 0
// is what the colour bits of a transparent pixel hold.
inline constexpr std::array<ColorValue, 16> kIconFileColors{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The index in kIconFileColors of the entry nearest to color by squared distance in red, green
// and blue; a tie goes to the lower index. Each of the sixteen maps to itself.
int nearestIconFileColor(ColorValue color);
