#include "numbers/HuffmanCode.h"

#include <gtest/gtest.h>

#include <utility>

#include <string>
#include <vector>

namespace {
std::vector<std::string> codesOf(const std::vector<HuffmanEntry>& code)
{
    std::vector<std::string> codes;
    for (const HuffmanEntry& entry : code) codes.push_back(std::to_string(entry.symbol) + ":" + entry.code);
    return codes;
}
}  // namespace

TEST(HuffmanCode, WorkedCodes)
{
    using Codes = std::vector<std::string>;
    const struct {
        const char* what;
        std::vector<std::int64_t> counts;
        Codes codes;
        std::int64_t bits;
    } cases[] = {
        {"one symbol in use", {0, 0, 1024}, {"2:0"}, 1024},
        {"two symbols: the rarer first", {0, 1016, 0, 8}, {"1:1", "3:0"}, 1024},
        {"two equal counts: the smaller symbol first", {0, 512, 0, 512}, {"1:0", "3:1"}, 1024},
        // 1 and 2 join (2, holding 1); that ties with symbol 0's 2, which holds the smaller symbol.
        {"a joined group ties with a single symbol", {2, 1, 1}, {"0:0", "1:10", "2:11"}, 2 + 2 + 2},
        // 0 and 1 join (2, holding 0) and tie with symbol 2, then (4, holding 0) ties with symbol 3.
        {"the joined group holds the smaller symbol", {1, 1, 2, 4}, {"0:000", "1:001", "2:01", "3:1"}, 3 + 3 + 4 + 4},
        {"textbook skew", {45, 13, 12, 16, 9, 5},
         {"0:0", "1:101", "2:100", "3:111", "4:1101", "5:1100"}, 45 + 39 + 36 + 48 + 36 + 20},
        {"nothing in use", {0, 0}, {}, 0},
        {"no counts at all", {}, {}, 0},
        {"a count below 0 is not in use", {-4, 7}, {"1:0"}, 7},
    };
    for (const auto& c : cases) {
        const std::vector<HuffmanEntry> code = huffmanCode(c.counts);
        EXPECT_EQ(codesOf(code), c.codes) << c.what;
        EXPECT_EQ(huffmanCodedBits(code), c.bits) << c.what;
    }
}

// Sixteen equal counts pair off by symbol at every level, so each symbol's code is its own
// number in four binary digits: no fewer bits than the colour table's indices.
TEST(HuffmanCode, SixteenEqualCountsGiveFourBitsEach)
{
    const std::vector<HuffmanEntry> code = huffmanCode(std::vector<std::int64_t>(16, 64));
    ASSERT_EQ(code.size(), 16u);
    for (int symbol = 0; symbol < 16; ++symbol) {
        std::string binary;
        for (int bit = 3; bit >= 0; --bit) binary += (symbol >> bit) & 1 ? '1' : '0';
        EXPECT_EQ(code[symbol].code, binary) << symbol;
        EXPECT_EQ(code[symbol].count, 64);
    }
    EXPECT_EQ(huffmanCodedBits(code), 4096);
}

// A fixed-length code needs the fewest bits that tell the symbols in use apart, and one bit at least.
TEST(HuffmanCode, FixedLengthCodeBitsForTheSymbolsInUse)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}};
    for (const auto& [symbols, bits] : cases) EXPECT_EQ(fixedLengthCodeBits(symbols), bits) << symbols;
}
