/*
 * Splits the index array into 32-entry row slices and codes each through valueRuns, so no run
 * crosses a row end; the total count is the sum over rows.
 */
#include "icon/IconColorRuns.h"

#include <span>

std::vector<ValueRun> iconRowColorRuns(const IconColorIndices& indices, int row)
{
    // Row 2 takes entries 64 … 95.
    return valueRuns(std::span(indices).subspan(static_cast<std::size_t>(row) * kIconSide, kIconSide));
}

int iconColorRunCount(const IconColorIndices& indices)
{
    int count = 0;
    for (int row = 0; row < kIconSide; ++row) count += static_cast<int>(iconRowColorRuns(indices, row).size());
    return count;
}
