#include "numbers/DataAmount.h"

#include "numbers/NumberText.h"

std::int64_t bytesForBits(std::int64_t bits) { return bits / 8 + (bits % 8 > 0 ? 1 : 0); }

std::string bitsToBytesText(std::int64_t bits)
{
    return groupedNumber(bits) + " ビット → " + groupedNumber(bytesForBits(bits)) + " バイト" +
           (bits % 8 != 0 ? "（端数は切り上げ）" : "");
}

std::string dataAmountText(std::int64_t bytes)
{
    const double kilobytes = static_cast<double>(bytes) / 1024;
    return groupedNumber(bytes) + " バイト ＝ " + twoDecimals(kilobytes) + " KB ＝ " + twoDecimals(kilobytes / 1024) +
           " MB（1KB = 1024バイト）";
}
