#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Run-length coding of a black-and-white picture given as rows of "0" (white) and "1" (black).
// Each row is read left to right as runs of equal bits, white first, so the runs alternate
// white, black, white, …; a row that starts black starts with a white run of length 0. Runs do
// not cross rows. Every run length is written in the same number of bits.

// The run lengths of one row: "0011110000000000" gives 2 4 10, "1100" gives 0 2 2.
std::vector<int> bitRowRuns(std::string_view row);

// The fewest binary digits that write the width, the longest run a row can hold: 16 → 5, 8 → 4.
int runLengthFieldBits(int width);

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
