/*
 * Converts bits to whole bytes and writes byte counts in KB and MB, both through the shared number
 * formatters.
 */
#include "numbers/DataAmount.h"

#include "numbers/NumberText.h"

// A part byte counts whole: 484 bits is 60 full bytes plus 4 bits, so 61.
std::int64_t bytesForBits(std::int64_t bits) { return bits / 8 + (bits % 8 > 0 ? 1 : 0); }

std::string bitsToBytesText(std::int64_t bits)
{
    return groupedNumber(bits) + " ビット → " + groupedNumber(bytesForBits(bits)) + " バイト" +
           (bits % 8 != 0 ? "（端数は切り上げ）" : "");
}

std::string dataAmountText(std::int64_t bytes)
{
    const double kilobytes = static_cast<double>(bytes) / 1024;
    const std::string inKilobytes = twoDecimals(kilobytes);
    const std::string inMegabytes = twoDecimals(kilobytes / 1024);
    // A figure that reads 0.00 says nothing: it is left out, and the unit's note with the last one.
    constexpr std::string_view kNothing = "0.00";
    // The test is on the formatted text, so anything that rounds to 0.00 is dropped: 5 bytes is
    // about 0.005 KB and shows as bytes alone.
    if (inKilobytes == kNothing) return groupedNumber(bytes) + " バイト";
    if (inMegabytes == kNothing) return groupedNumber(bytes) + " バイト ＝ " + inKilobytes + " KB（1KB = 1024バイト）";
    return groupedNumber(bytes) + " バイト ＝ " + inKilobytes + " KB ＝ " + inMegabytes + " MB（1KB = 1024バイト）";
}
