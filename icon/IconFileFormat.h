#pragma once
#include "icon/IconCanvas.h"
#include "icon/IconPalette.h"

#include <cstddef>

// The sizes of an icon file's parts, in bytes. Opening reads any file of the format; saving
// writes one kIconSide × kIconSide image with kIconFileColors as its colour table and four colour
// bits and one mask bit a cell.

// The directory: its header, then one entry per image.
inline constexpr int kIconDirectoryHeaderSize = 6;
inline constexpr int kIconDirectoryEntrySize = 16;
// An image's header: saving writes this size, opening accepts no shorter one.
inline constexpr int kIconInfoHeaderSize = 40;
// A colour table entry: blue, green, red and a byte 0.
inline constexpr int kIconColorTableEntrySize = 4;

inline constexpr int kIconFileColorCount = static_cast<int>(kIconFileColors.size());
inline constexpr int kIconColorBitsPerCell = 4;
inline constexpr int kIconMaskBitsPerCell = 1;
inline constexpr int kIconCellsPerColorByte = 8 / kIconColorBitsPerCell;
inline constexpr int kIconCellsPerMaskByte = 8 / kIconMaskBitsPerCell;

inline constexpr int kIconDirectorySize = kIconDirectoryHeaderSize + kIconDirectoryEntrySize;
inline constexpr int kIconColorTableSize = kIconFileColorCount * kIconColorTableEntrySize;
inline constexpr int kIconColorBitsRowSize = kIconSide / kIconCellsPerColorByte;
inline constexpr int kIconColorBitsSize = kIconColorBitsRowSize * kIconSide;
inline constexpr int kIconMaskRowSize = kIconSide / kIconCellsPerMaskByte;
inline constexpr int kIconMaskSize = kIconMaskRowSize * kIconSide;
// The format pads each row to whole 32-bit words; the saved rows fill them and need no padding.
static_assert(kIconColorBitsRowSize % 4 == 0 && kIconMaskRowSize % 4 == 0);
inline constexpr int kIconImageSize = kIconInfoHeaderSize + kIconColorTableSize + kIconColorBitsSize + kIconMaskSize;
inline constexpr std::size_t kIconFileSize = kIconDirectorySize + kIconImageSize;
