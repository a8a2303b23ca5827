/*
 * Maps a clip onto W pixel columns and back: column c starts at sample ⌊c × L ÷ W⌋,
 * overviewColumns takes each column's least and greatest sample, and overviewColumnOf inverts the
 * start formula for clicks and the view's mark.
 */
#include "sound/SoundOverview.h"

#include <algorithm>

std::int64_t overviewColumnStart(int column, std::int64_t sampleCount, int width)
{
    return static_cast<std::int64_t>(column) * sampleCount / width;
}

int overviewColumnOf(std::int64_t index, std::int64_t sampleCount, int width)
{
    if (sampleCount <= 0 || width <= 0) return 0;
    // The last column c whose first sample ⌊c × L ÷ W⌋ is at or before index.
    const std::int64_t column = ((std::clamp<std::int64_t>(index, 0, sampleCount - 1) + 1) * width - 1) / sampleCount;
    // With L = 10 and W = 4 the column starts are 0, 2, 5 and 7, and index 6 gives (7 × 4 − 1) ÷
    // 10 = 2.
    return static_cast<int>(std::min<std::int64_t>(column, width - 1));
}

std::vector<SampleRange> overviewColumns(std::span<const std::int16_t> samples, int width)
{
    const auto count = static_cast<std::int64_t>(samples.size());
    if (count == 0 || width <= 0) return {};
    std::vector<SampleRange> columns(static_cast<std::size_t>(width));
    for (int column = 0; column < width; ++column) {
        const std::int64_t first = overviewColumnStart(column, count, width);
        // first is below L for every c < W, and the end is raised to at least first + 1, so
        // minmax_element never gets an empty range.
        const std::int64_t end = std::max(first + 1, overviewColumnStart(column + 1, count, width));
        const auto [least, greatest] = std::minmax_element(samples.begin() + first, samples.begin() + end);
        columns[static_cast<std::size_t>(column)] = {*least, *greatest};
    }
    return columns;
}
