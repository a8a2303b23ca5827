#pragma once
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Run-length coding: a row read from the left as runs of equal values, each run written as its
// length in a field of fixed width. Runs do not cross rows.

// The fewest binary digits that hold every run length up to longestRun, so the longest run a row
// can hold is written as is: 16 → 5, 8 → 4, 32 → 6. No run at all (0) needs none.
constexpr int runLengthFieldBits(int longestRun)
{
    return longestRun <= 0 ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(longestRun)));
}

// A run of equal values: the value and how many follow one another.
struct ValueRun {
    int value = 0;
    int length = 0;
    bool operator==(const ValueRun&) const = default;
};

// The runs of one row of values, left to right: {3, 3, 0, 3} gives (3,2) (0,1) (3,1); an empty row
// gives none.
std::vector<ValueRun> valueRuns(std::span<const std::uint8_t> row);

// A black-and-white picture given as rows of "0" (white) and "1" (black) is coded by its run
// lengths alone: the runs alternate white, black, white, …, white first, so a row that starts
// black starts with a white run of length 0.

// The run lengths of one row: "0011110000000000" gives 2 4 10, "1100" gives 0 2 2; an empty row
// has no runs.
std::vector<int> bitRowRuns(std::string_view row);

struct RunLengthSize {
    int width = 0;   // W, the bits of a row
    int height = 0;  // H, the rows
    std::int64_t runs = 0;  // R, over every row
    int bitsPerRun = 0;     // b = runLengthFieldBits(W)
    std::int64_t codedBits() const { return runs * bitsPerRun; }
    std::int64_t pictureBits() const { return static_cast<std::int64_t>(width) * height; }
};

// The runs of every row and the bits they take; the width is that of the first row.
RunLengthSize runLengthSize(const std::vector<std::string>& rows);
