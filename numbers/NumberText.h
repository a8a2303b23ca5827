#pragma once
#include <cstdint>
#include <span>
#include <string>

// Numbers written the way the numbers window shows them. Nothing here follows the locale: a
// decimal point is always ".", and thousands are always grouped with ",".

// The lowest `count` bits of value as binary digits, the most significant first: (25, 8) gives
// "00011001".
std::string binaryDigits(std::uint32_t value, int count);

// The lowest 4 × `count` bits of value as upper-case hexadecimal digits: (250, 2) gives "FA".
std::string hexDigits(std::uint32_t value, int count);

// A whole number with its thousands grouped by commas: "16,777,216", "-1,024", "0".
std::string groupedNumber(std::int64_t value);

// A number with exactly two decimals, rounded to the nearest, its thousands grouped as above:
// "266.74", "0.88", "-3.50", "292,968.75".
std::string twoDecimals(double value);

// Bytes as two hexadecimal digits each, or as eight binary digits each, separated by spaces:
// "E3 81 82", "11100011 10000001 10000010".
std::string hexBytes(std::span<const std::uint8_t> bytes);
std::string binaryBytes(std::span<const std::uint8_t> bytes);
