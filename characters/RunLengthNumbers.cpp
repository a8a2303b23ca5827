/*
 * Lays out the run-length report line by line from one RunLengthSize, computed once from the rows.
 * Each figure line comes from a shared number-text helper and is indented two spaces under the
 * heading.
 */
#include "characters/RunLengthNumbers.h"

#include "numbers/CompressionRatio.h"
#include "numbers/NumberText.h"
#include "numbers/RunLengthCode.h"

namespace {
std::string bitRowLine(const std::string& row)
{
    if (row.empty()) return "    （空の行、ランはありません）";
    std::string line = "    " + row + ' ';
    // Two spaces part the row from its runs, and one space parts each run from the next.
    for (int run : bitRowRuns(row)) line += ' ' + std::to_string(run);
    return line;
}

std::string runLengthBitsLine(const RunLengthSize& size)
{
    // A zero width has no runs to write, so this line skips the binary form.
    if (size.width == 0) return "  ランの長さは 0 ビット（幅が 0 なので、書くランがありません）";
    const std::string b = std::to_string(size.bitsPerRun);
    return "  ランの長さは " + b + " ビット（幅 " + std::to_string(size.width) + " は 2 進数で " +
           binaryDigits(static_cast<std::uint32_t>(size.width), size.bitsPerRun) + "、" + b + " 桁）";
}
}  // namespace

std::vector<std::string> runLengthLines(const std::vector<std::string>& rows, bool rowsShown)
{
    // No rows give no heading either.
    if (rows.empty()) return {};
    const RunLengthSize size = runLengthSize(rows);

    std::vector<std::string> lines{"ランレングス圧縮（行ごとに左から、白のランから数える）"};
    if (rowsShown)
        for (const std::string& row : rows) lines.push_back(bitRowLine(row));
    else
        lines.emplace_back("  （0 と 1 の並びと同じく、行ごとのランは省略します）");
    lines.push_back("  ランの数  R = " + groupedNumber(size.runs));
    lines.push_back(runLengthBitsLine(size));
    lines.push_back("  " + codedBitsLine(size.runs, size.bitsPerRun));
    lines.push_back("  " + uncodedBitsLine({size.width, size.height}));
    for (const std::string& line : compressionRatioLines(size.codedBits(), size.pictureBits()))
        lines.push_back("  " + line);
    return lines;
}
