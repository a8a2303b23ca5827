#include "characters/RunLengthNumbers.h"

#include "numbers/CompressionRatio.h"
#include "numbers/NumberText.h"
#include "numbers/RunLengthCode.h"

namespace {
std::string runsText(const std::vector<int>& runs)
{
    std::string text;
    for (int run : runs) text += ' ' + std::to_string(run);
    return text;
}
}  // namespace

std::vector<std::string> runLengthLines(const std::vector<std::string>& rows, bool rowsShown)
{
    if (rows.empty()) return {};
    const RunLengthSize size = runLengthSize(rows);
    const std::string w = std::to_string(size.width);
    const std::string b = std::to_string(size.bitsPerRun);

    std::vector<std::string> lines{"ランレングス圧縮（行ごとに左から、白のランから数える）"};
    if (rowsShown)
        for (const std::string& row : rows) lines.push_back("    " + row + ' ' + runsText(bitRowRuns(row)));
    else
        lines.emplace_back("  （0 と 1 の並びと同じく、行ごとのランは省略します）");
    lines.push_back("  ランの数  R = " + groupedNumber(size.runs));
    lines.push_back("  ランの長さは " + b + " ビット（幅 " + w + " は 2 進数で " +
                    binaryDigits(static_cast<std::uint32_t>(size.width), size.bitsPerRun) + "、" + b + " 桁）");
    lines.push_back("  データ量  " + groupedNumber(size.runs) + " × " + b + " = " + groupedNumber(size.codedBits()) +
                    " ビット");
    lines.push_back("  圧縮前    " + w + " × " + std::to_string(size.height) + " = " + groupedNumber(size.pictureBits()) +
                    " ビット");
    for (const std::string& line : compressionRatioLines(size.codedBits(), size.pictureBits()))
        lines.push_back("  " + line);
    return lines;
}
