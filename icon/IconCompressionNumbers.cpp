/*
 * Writes the icon's compression numbers as text lines. The run-length part shows one chosen row's
 * pairs, wrapped six to a line, then the total pair count and its bits. The Huffman part builds a
 * code from the per-index cell counts and shows a table of codes, the coded total, a fixed-length
 * comparison and bits per pixel. Both parts end with compressionRatioLines measured against the
 * raw pixel data.
 */
#include "icon/IconCompressionNumbers.h"

#include "icon/IconColorRuns.h"
#include "icon/IconPalette.h"
#include "numbers/ColorNumbers.h"
#include "numbers/CompressionRatio.h"
#include "numbers/HuffmanCode.h"
#include "numbers/NumberText.h"
#include "numbers/TextColumns.h"

namespace {
// The raw pixel data, 32 × 32 cells × 4 bits = 4096 bits, which both codings are compared against.
constexpr int kPixelDataBits = kIconSide * kIconSide * kIconColorIndexBits;

constexpr int kPairsALine = 6;  // keeps a row's 32 pairs at most inside the window's width

std::string pixelDataLine() { return "  " + uncodedBitsLine({kIconSide, kIconSide, kIconColorIndexBits}); }

void addIndented(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    for (const std::string& line : more) lines.push_back("  " + line);
}

void addRunLengthLines(std::vector<std::string>& lines, const IconColorIndices& indices, std::optional<int> shownRow)
{
    lines.emplace_back("ランレングス圧縮（行ごとに左から、色の番号とランの長さの組）");
    lines.push_back("  1 組 = 番号 " + std::to_string(kColorRunIndexBits) + " ビット + 長さ（1 ～ " +
                    std::to_string(kIconSide) + "）" + std::to_string(kColorRunLengthBits) + " ビット = " +
                    std::to_string(kColorRunBits) + " ビット");
    // A row outside 0 … 31 is treated like no row, so only the totals are written.
    if (shownRow && *shownRow >= 0 && *shownRow < kIconSide) {
        const std::string heading = "  行 " + std::to_string(*shownRow) + ":";
        std::string line = heading;
        int onLine = 0;
        for (const ValueRun& run : iconRowColorRuns(indices, *shownRow)) {
            // The line breaks before the seventh pair. A row of 32 one-cell runs therefore takes
            // six lines: five of six pairs and one of two.
            if (onLine == kPairsALine) {
                lines.push_back(std::move(line));
                // Continuation lines are padded to the heading's display width, not its byte
                // count, so they line up under the first pair even though the heading holds a wide
                // character.
                line = std::string(static_cast<std::size_t>(displayWidth(heading)), ' ');
                onLine = 0;
            }
            line += " (" + std::to_string(run.value) + "," + std::to_string(run.length) + ")";
            ++onLine;
        }
        lines.push_back(std::move(line));
    }
    const int pairs = iconColorRunCount(indices);
    // For example, an all-white icon has one pair per row: 32 pairs, so 32 × kColorRunBits bits.
    const int codedBits = pairs * kColorRunBits;
    lines.push_back("  組の数  " + groupedNumber(pairs));
    lines.push_back("  " + codedBitsLine(pairs, kColorRunBits));
    lines.push_back(pixelDataLine());
    addIndented(lines, compressionRatioLines(codedBits, kPixelDataBits));
}

void addHuffmanLines(std::vector<std::string>& lines, const IconColorIndices& indices)
{
    const IconColorCounts counts = iconColorCounts(indices);
    // The counts of all sixteen indices are passed in. colorsInUse below is taken from the size of
    // the code that comes back.
    const std::vector<HuffmanEntry> code = huffmanCode({counts.begin(), counts.end()});
    lines.emplace_back("ハフマン符号化（色の番号ごとの画素数で符号を決める）");
    lines.emplace_back("  画素数の少ない 2 つのまとまりを合わせることをくり返す");
    lines.emplace_back("  先に選んだほうの符号に 0、後のほうに 1 を付ける");
    lines.emplace_back("  （同じ画素数なら、小さい番号を含むほうが先）");

    using Align = TextTable::Align;
    TextTable table({Align::Right, Align::Left, Align::Right, Align::Left, Align::Right});
    table.addRow({"番号", "色", "画素数", "符号", "画素数 × 符号の長さ"});
    for (const HuffmanEntry& entry : code)
        table.addRow({std::to_string(entry.symbol), colorCode(kIconFileColors[entry.symbol]),
                      groupedNumber(entry.count), entry.code,
                      groupedNumber(entry.count * static_cast<std::int64_t>(entry.code.size()))});
    addIndented(lines, table.lines());

    const std::int64_t codedBits = huffmanCodedBits(code);
    constexpr int pixels = kIconSide * kIconSide;
    lines.push_back("  データ量  " + groupedNumber(codedBits) + " ビット");
    const int colorsInUse = static_cast<int>(code.size());
    // The fixed-length comparison counts only the colours listed in the code, not the whole
    // sixteen-colour table.
    const int fixedBits = fixedLengthCodeBits(colorsInUse);
    lines.push_back("  固定長の符号なら  使っている " + std::to_string(colorsInUse) + " 色 → 1 画素 " +
                    std::to_string(fixedBits) + " ビット × " + groupedNumber(pixels) + " = " +
                    groupedNumber(static_cast<std::int64_t>(fixedBits) * pixels) + " ビット");
    lines.push_back(pixelDataLine());
    lines.push_back("  1 画素あたり  " + groupedNumber(codedBits) + " ÷ " + groupedNumber(pixels) + " = " +
                    roundedQuotient(codedBits, pixels, 2) + " ビット");
    addIndented(lines, compressionRatioLines(codedBits, kPixelDataBits));
}
}  // namespace

std::vector<std::string> iconCompressionLines(const IconColorIndices& indices, std::optional<int> shownRow)
{
    std::vector<std::string> lines;
    addRunLengthLines(lines, indices, shownRow);
    // An empty line separates the run-length part from the Huffman part.
    lines.emplace_back();
    addHuffmanLines(lines, indices);
    return lines;
}
