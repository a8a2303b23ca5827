/*
 * Splits rows into runs and totals the bits that a run-length code of a black-and-white picture
 * takes.
 */
#include "numbers/RunLengthCode.h"

std::vector<ValueRun> valueRuns(std::span<const std::uint8_t> row)
{
    std::vector<ValueRun> runs;
    for (std::uint8_t value : row) {
        if (runs.empty() || runs.back().value != value)
            runs.push_back({value, 1});
        else
            ++runs.back().length;
    }
    return runs;
}

std::vector<int> bitRowRuns(std::string_view row)
{
    std::vector<int> runs;
    if (row.empty()) return runs;
    // Starting from '0' makes a row that opens with '1' push a white run of length 0 first: "1100"
    // pushes 0, then 2, and the last 2 after the loop.
    char runBit = '0';
    int length = 0;
    for (char bit : row) {
        if (bit != runBit) {
            runs.push_back(length);
            runBit = bit;
            length = 0;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

RunLengthSize runLengthSize(const std::vector<std::string>& rows)
{
    RunLengthSize size;
    if (rows.empty()) return size;
    // Only the first row sets W; every row adds its runs, whatever its own length.
    size.width = static_cast<int>(rows.front().size());
    size.height = static_cast<int>(rows.size());
    size.bitsPerRun = runLengthFieldBits(size.width);
    for (const std::string& row : rows) size.runs += static_cast<std::int64_t>(bitRowRuns(row).size());
    return size;
}
