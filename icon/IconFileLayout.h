#pragma once
#include "icon/IconCanvas.h"
#include "icon/IconFileFormat.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>
#include <vector>

// Where things lie in the icon file that saving writes (icon/IconFileWriter.h), its parts sized
// as icon/IconFileFormat.h has them.

// The two bit planes, each stored row by row, the bottom row first: row r of the icon is
// stored row iconStoredRow(r).
constexpr int iconStoredRow(int row) { return kIconSide - 1 - row; }
inline constexpr int kIconColorBitsOffset = kIconDirectorySize + kIconInfoHeaderSize + kIconColorTableSize;
inline constexpr int kIconMaskOffset = kIconColorBitsOffset + kIconColorBitsSize;

// The byte of the colour bits that holds a cell's four bits: rows are stored bottom row first,
// kIconColorBitsRowSize bytes a row from kIconColorBitsOffset, two cells a byte, the left one in
// the upper four bits.
struct ColorBitsPlace {
    int offset;
    bool upperHalf;
};
ColorBitsPlace iconColorBitsPlace(int column, int row);

// The byte and bit of a cell's mask bit: rows bottom row first, kIconMaskRowSize bytes a row from
// kIconMaskOffset, the leftmost cell of each byte in its most significant bit.
struct MaskBitPlace {
    int offset;
    int bitFromLeft;  // 0 is the most significant bit
};
MaskBitPlace iconMaskBitPlace(int column, int row);

// The index of a colour in the saved file's colour table (kIconFileColors), when it is one of
// the sixteen.
std::optional<int> iconFileColorIndex(ColorValue color);

// The file's sections with their offsets and sizes, and their sum, kIconFileSize bytes.
std::vector<std::string> iconFileLayoutLines();
