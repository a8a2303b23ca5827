#pragma once
#include "icon/IconColorIndices.h"

#include <vector>

// Run-length coding of the icon by colour: each row from the left as (colour index, length)
// pairs, a pair for each run of equal indices; runs do not cross rows. A pair is written as the
// 4-bit index and the length 1 … 32 as is in 6 bits.
constexpr int kColorRunIndexBits = kIconColorIndexBits;
constexpr int kColorRunLengthBits = 6;
constexpr int kColorRunBits = kColorRunIndexBits + kColorRunLengthBits;

struct ColorRun {
    int colorIndex = 0;
    int length = 0;
    bool operator==(const ColorRun&) const = default;
};

// The pairs of one row, 0 … 31 from the top.
std::vector<ColorRun> iconRowColorRuns(const IconColorIndices& indices, int row);

// The pairs of all 32 rows.
int iconColorRunCount(const IconColorIndices& indices);
