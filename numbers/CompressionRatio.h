#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Quotients as the compression lines show them: rounded half up in whole numbers, so that the
// pupil's own long division gives the same last digit.

// numerator ÷ denominator with `decimals` decimals, rounded half up, its whole part grouped by
// commas: (185, 256, 3) gives "0.723", (1, 8, 2) gives "0.13". Both are at least 0 and the
// denominator above 0.
std::string roundedQuotient(std::int64_t numerator, std::int64_t denominator, int decimals);

// "圧縮率  185 ÷ 256 = 72.3 %": the coded bits against the bits before coding, as a percentage with
// one decimal; over 100 % two more lines say that the coding made the data larger.
std::vector<std::string> compressionRatioLines(std::int64_t codedBits, std::int64_t originalBits);
