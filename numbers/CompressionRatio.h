#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The lines that set coded data against the data before coding, and quotients as they show them:
// rounded half up in whole numbers, so that the pupil's own long division gives the same last digit.

// numerator ÷ denominator with `decimals` decimals, rounded half up, its whole part grouped by
// commas: (185, 256, 3) gives "0.723", (1, 8, 2) gives "0.13". Both are at least 0 and the
// denominator above 0.
std::string roundedQuotient(std::int64_t numerator, std::int64_t denominator, int decimals);

// "データ量  60 × 6 = 360 ビット": `codes` codes of `bitsEach` bits each.
std::string codedBitsLine(std::int64_t codes, int bitsEach);

// "圧縮前    32 × 32 × 4 = 4,096 ビット": the bits before coding as the product of `factors`.
std::string uncodedBitsLine(std::initializer_list<std::int64_t> factors);

// "圧縮率  185 ÷ 256 = 72.3 %": the coded bits against the bits before coding, as a percentage with
// one decimal; over 100 % two more lines say that the coding made the data larger. With nothing
// before coding there is no ratio, and the line says so.
std::vector<std::string> compressionRatioLines(std::int64_t codedBits, std::int64_t originalBits);
