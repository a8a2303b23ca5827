#pragma once
#include <cstdint>
#include <span>
#include <vector>

// The whole clip drawn into a strip of pixel columns, as sound editors draw their overview: each
// column shows the least and the greatest of its samples, so drawing costs the columns, not the
// samples.
struct SampleRange {
    std::int16_t least = 0;
    std::int16_t greatest = 0;
};

// The range of each of width columns. Column c holds samples ⌊c × L ÷ W⌋ up to the next column's
// first; when there are fewer samples than columns, a column holds the one sample at its first.
// No columns for no samples or no width.
std::vector<SampleRange> overviewColumns(std::span<const std::int16_t> samples, int width);

// The column of the overview that clip sample index falls in, and the first sample of a column:
// the clicks on the overview and the mark of the view use them.
int overviewColumnOf(std::int64_t index, std::int64_t sampleCount, int width);
std::int64_t overviewColumnStart(int column, std::int64_t sampleCount, int width);
