/*
 * Digit-string helpers shared by the numbers files: fixed-width binary and hex, comma-grouped
 * integers, two-decimal figures and space-separated byte lists.
 */
#include "numbers/NumberText.h"

#include <charconv>
#include <cmath>

std::string binaryDigits(std::uint32_t value, int count)
{
    std::string digits;
    // Exactly count digits from the high end down, zero-filled: (5, 8) gives "00000101", and bits
    // above count are dropped.
    for (int bit = count - 1; bit >= 0; --bit) digits += (value >> bit) & 1 ? '1' : '0';
    return digits;
}

std::string hexDigits(std::uint32_t value, int count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (int nibble = count - 1; nibble >= 0; --nibble) digits += kDigits[(value >> (4 * nibble)) & 0xF];
    return digits;
}

std::string groupedNumber(std::int64_t value)
{
    // Through the unsigned magnitude, so the most negative number has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string reversed;
    int digitsInGroup = 0;
    // The do-while makes 0 print "0". Digits are collected in reverse with a comma before every
    // fourth, so 1234567 becomes "1,234,567" once reversed.
    do {
        if (digitsInGroup == 3) {
            reversed += ',';
            digitsInGroup = 0;
        }
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digitsInGroup;
    } while (magnitude != 0);
    if (value < 0) reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

std::string twoDecimals(double value)
{
    if (!std::isfinite(value)) return "?";
    // to_chars, unlike printf, never writes the locale's decimal comma.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    if (error != std::errc()) return "?";
    std::string digits(text, end);
    // Group the whole part's thousands as groupedNumber does.
    const std::size_t wholeStart = digits.front() == '-' ? 1 : 0;
    // Steps left from the point three digits at a time while more than three remain: "921600.00"
    // becomes "921,600.00". wholeStart keeps a comma from landing after a minus sign.
    for (std::size_t at = digits.find('.'); at > wholeStart + 3;) {
        at -= 3;
        digits.insert(at, 1, ',');
    }
    return digits;
}

namespace {
template <typename Digits>
std::string joinedBytes(std::span<const std::uint8_t> bytes, Digits digits)
{
    std::string text;
    for (std::uint8_t byte : bytes) {
        // A space goes only between bytes, so an empty span gives "".
        if (!text.empty()) text += ' ';
        text += digits(byte);
    }
    return text;
}
}  // namespace

std::string hexBytes(std::span<const std::uint8_t> bytes)
{
    return joinedBytes(bytes, [](std::uint8_t byte) { return hexDigits(byte, 2); });
}

std::string binaryBytes(std::span<const std::uint8_t> bytes)
{
    return joinedBytes(bytes, [](std::uint8_t byte) { return binaryDigits(byte, 8); });
}
