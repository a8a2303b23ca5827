#include "numbers/CompressionRatio.h"

#include "numbers/NumberText.h"

std::string roundedQuotient(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t scaled = (2 * numerator * scale + denominator) / (2 * denominator);
    std::string text = groupedNumber(scaled / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(scaled % scale);
        text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return text;
}

std::vector<std::string> compressionRatioLines(std::int64_t codedBits, std::int64_t originalBits)
{
    std::vector<std::string> lines{"圧縮率  " + groupedNumber(codedBits) + " ÷ " + groupedNumber(originalBits) + " = " +
                                   roundedQuotient(100 * codedBits, originalBits, 1) + " %"};
    if (codedBits > originalBits) {
        lines.emplace_back("  100 % を超えたので、圧縮でかえってデータ量が増えました");
        lines.emplace_back("  （色の変わり目が多い絵で起こります）");
    }
    return lines;
}
