#include "numbers/RunLengthCode.h"

#include <bit>

std::vector<int> bitRowRuns(std::string_view row)
{
    std::vector<int> runs;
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

int runLengthFieldBits(int width)
{
    return width <= 0 ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(width)));
}

RunLengthSize runLengthSize(const std::vector<std::string>& rows)
{
    RunLengthSize size;
    if (rows.empty()) return size;
    size.width = static_cast<int>(rows.front().size());
    size.height = static_cast<int>(rows.size());
    size.bitsPerRun = runLengthFieldBits(size.width);
    for (const std::string& row : rows) size.runs += static_cast<std::int64_t>(bitRowRuns(row).size());
    return size;
}
