/*
 * Builds the lines that compare coded bits with the bits before coding. All arithmetic stays in
 * 64-bit integers, and compressionRatioLines gets its percentage from roundedQuotient rather than
 * from floating point.
 */
#include "numbers/CompressionRatio.h"

#include "numbers/NumberText.h"

std::string roundedQuotient(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Adding half the denominator before the integer division rounds half up: (185, 256, 3) gives
    // (370000 + 256) / 512 = 723, so "0.723".
    const std::int64_t scaled = (2 * numerator * scale + denominator) / (2 * denominator);
    std::string text = groupedNumber(scaled / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(scaled % scale);
        // Leading zeros are restored: (1, 200, 2) gives scaled 1, whose fraction "1" becomes "01",
        // so "0.01".
        text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string codedBitsLine(std::int64_t codes, int bitsEach)
{
    return "データ量  " + groupedNumber(codes) + " × " + std::to_string(bitsEach) + " = " +
           groupedNumber(codes * bitsEach) + " ビット";
}

std::string uncodedBitsLine(std::initializer_list<std::int64_t> factors)
{
    std::string product;
    std::int64_t bits = 1;
    for (std::int64_t factor : factors) {
        // The × goes only between factors; an empty list leaves the product text empty and bits at
        // 1.
        product += (product.empty() ? "" : " × ") + groupedNumber(factor);
        bits *= factor;
    }
    return "圧縮前    " + product + " = " + groupedNumber(bits) + " ビット";
}

std::vector<std::string> compressionRatioLines(std::int64_t codedBits, std::int64_t originalBits)
{
    if (originalBits <= 0) return {"圧縮率  圧縮前のデータが 0 ビットなので、求められません"};
    std::vector<std::string> lines{"圧縮率  " + groupedNumber(codedBits) + " ÷ " + groupedNumber(originalBits) + " = " +
                                   roundedQuotient(100 * codedBits, originalBits, 1) + " %"};
    if (codedBits > originalBits) {
        lines.emplace_back("  100 % を超えたので、圧縮でかえってデータ量が増えました");
        lines.emplace_back("  （色の変わり目が多い絵で起こります）");
    }
    return lines;
}
