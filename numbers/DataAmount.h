#pragma once
#include <cstdint>
#include <string>

// Amounts of data: 8 ビット = 1 バイト, 1KB = 1024 バイト, 1MB = 1024 KB.

// The bytes that hold a number of bits: 8 bits to a byte, a part byte counting as a whole one.
std::int64_t bytesForBits(std::int64_t bits);

// The bits as the pupil works them out, then the bytes they take, saying when a part byte
// was counted whole: "484 ビット → 61 バイト（端数は切り上げ）".
std::string bitsToBytesText(std::int64_t bits);

// A byte count exactly and in KB and MB with two decimals, stating the unit:
// "921,600 バイト ＝ 900.00 KB ＝ 0.88 MB（1KB = 1024バイト）"; a figure that would read 0.00 is
// left out: "300 バイト ＝ 0.29 KB（1KB = 1024バイト）", "5 バイト".
std::string dataAmountText(std::int64_t bytes);
