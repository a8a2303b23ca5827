/*
 * Tests the run-length counts used to size coded pictures. A row of '0' and '1' characters becomes
 * alternating run lengths that start with white, and a row of byte values becomes (value, length)
 * runs. runLengthFieldBits gives the bits a run field needs, and runLengthSize combines these for
 * a whole picture, comparing the coded bits with the bits of the plain picture.
 */
#include "numbers/RunLengthCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Rows = std::vector<std::string>;

// Sixteen rows alternating "0101…" and "1010…": every pixel a run of its own.
Rows checkerboard()
{
    Rows rows;
    for (int y = 0; y < 16; ++y) {
        std::string row;
        // (x + y) % 2 makes even rows start with '0' and odd rows with '1'.
        for (int x = 0; x < 16; ++x) row += (x + y) % 2 ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

TEST(RunLengthCode, RunsOfARowStartWhite)
{
    const struct {
        const char* row;
        std::vector<int> runs;
    } cases[] = {
        {"0011110000000000", {2, 4, 10}},
        {"1100000000000000", {0, 2, 14}},  // starts black: a white run of length 0 first
        {"1111111111111111", {0, 16}},     // a full row
        {"0000000000000000", {16}},
        {"0000000000000001", {15, 1}},
        {"1010", {0, 1, 1, 1, 1}},
        {"1", {0, 1}},
        {"", {}},  // nothing to code, not a white run of length 0
    };
    // A row that starts black gets a leading white run of 0, so the runs always alternate white,
    // black, white.
    for (const auto& c : cases) EXPECT_EQ(bitRowRuns(c.row), c.runs) << c.row;
}

TEST(RunLengthCode, RunsOfValues)
{
    using Runs = std::vector<ValueRun>;
    const struct {
        const char* what;
        std::vector<std::uint8_t> row;
        Runs runs;
    } cases[] = {
        {"mixed", {3, 3, 0, 3}, {{3, 2}, {0, 1}, {3, 1}}},
        {"one value", std::vector<std::uint8_t>(32, 15), {{15, 32}}},
        {"every value its own run", {0, 1, 0, 1}, {{0, 1}, {1, 1}, {0, 1}, {1, 1}}},
        {"the largest value", {255, 255}, {{255, 2}}},
        {"a single value", {7}, {{7, 1}}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(valueRuns(c.row), c.runs) << c.what;
}

// The same field holds the characters' runs (up to the width W) and the icon's (up to its 32 cells).
TEST(RunLengthCode, FieldBitsHoldTheLongestRun)
{
    // The result is the count of binary digits: 15 fits in 4 bits, 16 needs 5, and 290 needs 9. A
    // run length of 0 or less gives 0.
    const std::pair<int, int> cases[] = {{16, 5}, {8, 4},  {145, 8}, {1, 1}, {2, 2},
                                         {15, 4}, {32, 6}, {31, 5},  {290, 9}, {0, 0}, {-3, 0}};
    for (const auto& [longestRun, bits] : cases) EXPECT_EQ(runLengthFieldBits(longestRun), bits) << longestRun;
}

TEST(RunLengthCode, SizeOfWholePictures)
{
    const struct {
        const char* what;
        Rows rows;
        std::int64_t runs;
        int bitsPerRun;
        std::int64_t codedBits;
        std::int64_t pictureBits;
    } cases[] = {
        {"empty 16 × 16", Rows(16, std::string(16, '0')), 16, 5, 80, 256},
        {"all black 16 × 16", Rows(16, std::string(16, '1')), 32, 5, 160, 256},
        {"checkerboard", checkerboard(), 8 * 16 + 8 * 17, 5, 1320, 256},
        {"8 × 2", {"00111100", "11000011"}, 3 + 4, 4, 28, 16},
        {"no rows", {}, 0, 0, 0, 0},
        {"rows of width 0", {"", ""}, 0, 0, 0, 0},
    };
    // bitsPerRun follows the row width, not the longest run: the checkerboard's runs are all 1
    // long yet take 5 bits, as 16 does. Its 8 rows starting '0' give 16 runs each and its 8
    // starting '1' give 17. 264 runs × 5 = 1320 coded bits, against 256 picture bits.
    for (const auto& c : cases) {
        const RunLengthSize size = runLengthSize(c.rows);
        EXPECT_EQ(size.runs, c.runs) << c.what;
        EXPECT_EQ(size.bitsPerRun, c.bitsPerRun) << c.what;
        EXPECT_EQ(size.codedBits(), c.codedBits) << c.what;
        EXPECT_EQ(size.pictureBits(), c.pictureBits) << c.what;
    }
}
