#pragma once
#include "icon/IconCanvas.h"
#include "platform/ColorValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where things lie in the 766-byte icon file that saving writes (icon/IconFileWriter.h).

struct IconFileSection {
    std::string_view name;
    int offset;
    int size;
    std::string_view sizeNote;  // how the size comes about, where it is worked out
};

inline constexpr std::array<IconFileSection, 6> kIconFileSections{{
    {"ヘッダー", 0, 6, ""},
    {"ディレクトリ項目", 6, 16, ""},
    {"画像ヘッダー", 22, 40, ""},
    {"色の表", 62, 64, "16 色 × 4 バイト"},
    {"色のビット", 126, 512, "32 × 32 × 4 ビット"},
    {"マスク", 638, 128, "32 × 32 × 1 ビット"},
}};

// The two bit planes, each stored row by row, the bottom row first: row r of the icon is
// stored row iconStoredRow(r).
constexpr int iconStoredRow(int row) { return kIconSide - 1 - row; }
inline constexpr int kIconColorBitsOffset = kIconFileSections[4].offset;
inline constexpr int kIconColorBitsRowSize = 16;  // 32 cells of 4 bits
inline constexpr int kIconMaskOffset = kIconFileSections[5].offset;
inline constexpr int kIconMaskRowSize = 4;  // 32 cells of 1 bit

// The byte of the colour bits that holds a cell's four bits: rows are stored bottom row first,
// 16 bytes a row from offset 126, two cells a byte, the left one in the upper four bits.
struct ColorBitsPlace {
    int offset;
    bool upperHalf;
};
ColorBitsPlace iconColorBitsPlace(int column, int row);

// The byte and bit of a cell's mask bit: rows bottom row first, 4 bytes a row from offset 638,
// the leftmost cell of each byte in its most significant bit.
struct MaskBitPlace {
    int offset;
    int bitFromLeft;  // 0 is the most significant bit
};
MaskBitPlace iconMaskBitPlace(int column, int row);

// The index of a colour in the saved file's colour table (kIconFileColors), when it is one of
// the sixteen.
std::optional<int> iconFileColorIndex(ColorValue color);

// The file's sections with their offsets and sizes, and their sum, 766 bytes.
std::vector<std::string> iconFileLayoutLines();
