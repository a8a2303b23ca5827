#pragma once
#include "icon/IconCanvas.h"
#include "icon/IconPalette.h"

#include <array>
#include <cstdint>

// The icon as the saved file's 4-bit colour indices, 32 rows of 32 from the top-left cell.
constexpr int kIconColorIndexBits = 4;
using IconColorIndices = std::array<std::uint8_t, kIconSide * kIconSide>;

// Each cell's index in kIconFileColors: the table colour it shows, or the one saving turns it
// into (nearestIconFileColor). Transparency is not looked at here: a cell that saving makes
// transparent keeps the index of the colour it shows.
IconColorIndices iconColorIndices(const Bitmap& model);

// How many cells have each of the sixteen indices.
using IconColorCounts = std::array<int, kIconFileColors.size()>;
IconColorCounts iconColorCounts(const IconColorIndices& indices);
