#include "icon/IconColorRuns.h"

std::vector<ColorRun> iconRowColorRuns(const IconColorIndices& indices, int row)
{
    std::vector<ColorRun> runs;
    for (int column = 0; column < kIconSide; ++column) {
        const int index = indices[row * kIconSide + column];
        if (runs.empty() || runs.back().colorIndex != index)
            runs.push_back({index, 1});
        else
            ++runs.back().length;
    }
    return runs;
}

int iconColorRunCount(const IconColorIndices& indices)
{
    int count = 0;
    for (int row = 0; row < kIconSide; ++row) count += static_cast<int>(iconRowColorRuns(indices, row).size());
    return count;
}
