/*
 * Skips spaces and a sign, then builds the value as a negative 64-bit number, reading 0 at any
 * non-digit or once past the 32-bit range.
 */
#include "platform/IntegerText.h"

#include <cstdint>
#include <limits>

int integerOrZero(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // An empty text, or one of only spaces and a sign, reads 0.
    if (i == text.size()) return 0;

    // Accumulate the magnitude as a negative number so that -2147483648 fits.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 - (c - '0');
        if (value < lowest) return 0;
    }
    // For "2147483648" the value is -2147483648, allowed while accumulating but too large without
    // a minus, so it reads 0.
    if (!negative && -value > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<int>(negative ? value : -value);
}
