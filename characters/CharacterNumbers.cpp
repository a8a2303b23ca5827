/*
 * Builds the text of the characters window's numbers report from a CharacterNumbers. It writes a
 * title, then the typed characters with their codes, then the small bitmap or the grid, each
 * followed by its run-length coding. ReportText collects the lines and sectionBreak separates the
 * parts. gridNumbers gathers what the grid part needs from the digitised result.
 */
#include "characters/CharacterNumbers.h"

#include "characters/BitRows.h"
#include "characters/Digitisation.h"
#include "characters/RunLengthNumbers.h"
#include "numbers/CharacterCodes.h"
#include "numbers/DataAmount.h"
#include "numbers/GridSizeLines.h"
#include "numbers/ReportText.h"

#include <algorithm>

GridNumbers gridNumbers(const Bitmap& result, int gridCount)
{
    // The fields are given in declaration order. rows is empty when K exceeds 32, but allRows is
    // read whatever K is, so the run-length coding still has every cell.
    return {gridCount, digitisationCellSize(gridCount), digitisationCellsPerSide(gridCount),
            digitisedGridRows(result, gridCount), digitisedGridBits(result, gridCount)};
}

namespace {
// Control characters and line separators would break the report's lines; they are named instead.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

void reportCharacters(ReportText& report, const CharacterNumbers& numbers)
{
    // Question mode hides every character and code, so nothing else of this part is written.
    if (numbers.hidden) {
        report.line("出題中なので、文字とそのコードは表示しません");
        return;
    }
    const std::vector<char32_t> characters = codePoints(numbers.text);
    if (characters.empty()) {
        report.line("文字が入力されていません");
        return;
    }
    // At most four characters get their codes. Six typed characters give four sections and a line
    // saying that two are left out.
    const std::size_t shown = std::min<std::size_t>(characters.size(), kMostCharactersShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const char32_t c = characters[i];
        report.sectionBreak();
        report.line(isControl(c) ? std::string("（制御文字）") : "「" + utf8Text(c) + "」");
        report.lines(characterCodeLines(c), "  ");
    }
    if (characters.size() > shown) {
        report.sectionBreak();
        report.line("ほかの " + std::to_string(characters.size() - shown) + " 文字は省略します");
    }
}

void reportGrid(ReportText& report, const GridNumbers& grid)
{
    const int n = grid.gridCount;
    const int s = grid.cellSize;
    const int k = grid.cellsPerSide;
    const std::string square = std::to_string(kDigitisedSide);
    report.line("デジタル化  N = " + std::to_string(n));
    report.line("  標本化：文字の " + square + " × " + square + " 画素をマス目に区切る");
    report.lines(gridSizeLines(kDigitisedSide, n, s, k), "    ");
    report.line("  量子化：マスごとに 0 か 1 にする");
    // For N = 21, s = 13: a cell has 169 pixels, and it is black with 84 or more inked pixels.
    report.line("    1 マス " + std::to_string(s) + " × " + std::to_string(s) + " = " + std::to_string(s * s) + " 画素");
    report.line("    白でない画素が " + std::to_string(digitisationInkThreshold(s)) + " 個以上のマス → 1（黒）");
    report.line("    それより少ないマス → 0（白）");
    report.line("  符号化：マスの 0 と 1 を 1 行ずつ並べる");
    if (grid.rows.empty())
        report.line("    （1 辺が " + std::to_string(kMostGridRowsShown) + " マスより多いので、0 と 1 の並びは省略します）");
    else
        report.lines(grid.rows, "    ");
    // For N = 99, s = 2 and K = 145, so the grid holds 21025 bits.
    report.line("  データ量  " + std::to_string(k) + " × " + std::to_string(k) + " = " +
                bitsToBytesText(static_cast<std::int64_t>(k) * k));
}
}  // namespace

std::string characterReport(const CharacterNumbers& numbers)
{
    ReportText report;
    report.line("文字のコードとデジタル化");
    reportCharacters(report, numbers);

    // The bitmap part appears only when there are rows, and they are listed in full beside their
    // runs.
    if (!numbers.bitmapRows.empty()) {
        report.sectionBreak();
        const std::string side = std::to_string(kSmallBitmapSide);
        const int bits = kSmallBitmapSide * kSmallBitmapSide;
        report.line("ビットマップ（" + side + " × " + side + " 画素、1 = 黒）");
        report.lines(numbers.bitmapRows, "    ");
        report.line("  " + side + " × " + side + " = " + std::to_string(bits) + " ビット = " +
                    std::to_string(bytesForBits(bits)) + " バイト");
        report.sectionBreak();
        report.lines(runLengthLines(numbers.bitmapRows, true));
    }
    if (numbers.grid) {
        report.sectionBreak();
        reportGrid(report, *numbers.grid);
        report.sectionBreak();
        // The runs are listed row by row only when the grid rows themselves were listed, that is
        // for K of at most 32.
        report.lines(runLengthLines(numbers.grid->allRows, !numbers.grid->rows.empty()));
    }
    return report.text();
}
