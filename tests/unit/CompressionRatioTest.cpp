/*
 * Tests the text of the compression-ratio lines. A quotient is rounded half up to a given number
 * of decimals, with commas between thousands. The ratio line adds a warning when coding made the
 * data larger, a message appears when there was nothing to code, and the data-amount lines spell
 * out their multiplications.
 */
#include "numbers/CompressionRatio.h"

#include <gtest/gtest.h>

// The cases sit exactly on halves, such as 0.005 and 31.25, where rounding half up and rounding a
// binary value to even differ. With no decimals, 2 ÷ 3 gives 1.
TEST(CompressionRatio, QuotientsRoundHalfUp)
{
    const struct {
        std::int64_t numerator, denominator;
        int decimals;
        const char* text;
    } cases[] = {
        {8000, 256, 1, "31.3"},   // 31.25: a binary fraction rounding to even would give 31.2
        {1, 8, 2, "0.13"},        // 0.125
        {185, 256, 3, "0.723"},   // 0.72265625
        {4, 1000, 2, "0.00"},     // 0.004
        {5, 1000, 2, "0.01"},     // 0.005
        {102400, 1024, 1, "100.0"},
        {0, 7, 1, "0.0"},
        {1234567, 1, 0, "1,234,567"},
        {2, 3, 0, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(roundedQuotient(c.numerator, c.denominator, c.decimals), c.text) << c.text;
}

TEST(CompressionRatio, OverAHundredPercentIsSaidInWords)
{
    // 320 ÷ 4,096 is 0.078125, which shows as 7.8 per cent.
    EXPECT_EQ(compressionRatioLines(320, 4096), std::vector<std::string>{"圧縮率  320 ÷ 4,096 = 7.8 %"});
    // Exactly 100 % gives the single line; only a ratio above 100 % adds the two explanatory
    // lines.
    EXPECT_EQ(compressionRatioLines(4096, 4096).size(), 1u);  // 100.0 %: not over
    const std::vector<std::string> larger = compressionRatioLines(10240, 4096);
    EXPECT_EQ(larger, (std::vector<std::string>{"圧縮率  10,240 ÷ 4,096 = 250.0 %",
                                                "  100 % を超えたので、圧縮でかえってデータ量が増えました",
                                                "  （色の変わり目が多い絵で起こります）"}));
}

TEST(CompressionRatio, NothingBeforeCodingHasNoRatio)
{
    // An uncoded size of 0 gives the refusal line whatever the coded size, including 0.
    for (std::int64_t codedBits : {0, 12})
        EXPECT_EQ(compressionRatioLines(codedBits, 0),
                  std::vector<std::string>{"圧縮率  圧縮前のデータが 0 ビットなので、求められません"})
            << codedBits;
}

TEST(CompressionRatio, AmountLinesMultiplyOut)
{
    // Every factor and product is grouped with commas, and a zero factor gives a product of 0.
    const std::pair<std::string, std::string> cases[] = {
        {codedBitsLine(60, 6), "データ量  60 × 6 = 360 ビット"},
        {codedBitsLine(1024, 10), "データ量  1,024 × 10 = 10,240 ビット"},
        {codedBitsLine(0, 0), "データ量  0 × 0 = 0 ビット"},
        {uncodedBitsLine({58, 58}), "圧縮前    58 × 58 = 3,364 ビット"},
        {uncodedBitsLine({32, 32, 4}), "圧縮前    32 × 32 × 4 = 4,096 ビット"},
        {uncodedBitsLine({1290, 2}), "圧縮前    1,290 × 2 = 2,580 ビット"},
        {uncodedBitsLine({0, 16}), "圧縮前    0 × 16 = 0 ビット"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}
