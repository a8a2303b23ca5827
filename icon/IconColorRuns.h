#pragma once
#include "icon/IconColorIndices.h"
#include "numbers/RunLengthCode.h"

#include <vector>

// Run-length coding of the icon by colour: each row from the left as (colour index, length)
// pairs, a pair for each run of equal indices; runs do not cross rows. A pair is written as the
// 4-bit index and the length 1 … 32 as is, in the bits that hold a whole row's run.
constexpr int kColorRunIndexBits = kIconColorIndexBits;
constexpr int kColorRunLengthBits = runLengthFieldBits(kIconSide);
constexpr int kColorRunBits = kColorRunIndexBits + kColorRunLengthBits;

// The pairs of one row, 0 … 31 from the top: each run's value is its colour index.
std::vector<ValueRun> iconRowColorRuns(const IconColorIndices& indices, int row);

// The pairs of all 32 rows.
int iconColorRunCount(const IconColorIndices& indices);
