/*
 * Builds the decomposition window's numbers text from a DecompositionNumbers snapshot. Before a
 * picture is opened it gives only a hint line. After that it gives the selected centre and the
 * centre pixel split into three single-colour parts. While a sweep is shown, it adds where the
 * sweep acts next and the current centre values of the region and its two copies. sweepStage looks
 * one tick ahead through animationAtNextTick.
 */
#include "decompose/DecompositionNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"

namespace {
std::vector<std::string> colorRow(const char* name, ColorValue color)
{
    return {name, amountsText(color), colorCode(color)};
}

// Between ticks a sweep past its last line has not yet moved on to the next phase; it is
// reported where the next tick works.
std::string sweepStage(const SweepNumbers& sweep)
{
    const DecompositionAnimation next = animationAtNextTick(sweep.animation);
    const SweepPhase phase = next.animPhase;
    const std::string nextLine = std::to_string(next.animPos);
    // Merging is tested before the phase. Any phase other than RedColumns or GreenRows means that
    // direction's sweep has ended.
    if (next.animMerging) {
        if (phase == SweepPhase::RedColumns) return "合成中：赤を 1 列ずつ戻しています（次は x = " + nextLine + "）";
        if (phase == SweepPhase::GreenRows) return "合成中：緑を 1 行ずつ戻しています（次は y = " + nextLine + "）";
        return "合成が終わりました";
    }
    if (phase == SweepPhase::RedColumns) return "分解中：赤を 1 列ずつ右へ移しています（次は x = " + nextLine + "）";
    if (phase == SweepPhase::GreenRows) return "分解中：緑を 1 行ずつ下へ移しています（次は y = " + nextLine + "）";
    return "分解が終わりました";
}
}  // namespace

std::string decompositionReport(const DecompositionNumbers& numbers)
{
    ReportText report;
    report.line("画像を３原色に分解");
    if (!numbers.pictureLoaded) {
        report.line("画像を開くと、選んだ場所の色を表示します");
        return report.text();
    }
    report.line("選んだ範囲の中心  x = " + std::to_string(numbers.centreX) + ", y = " + std::to_string(numbers.centreY));
    if (const auto& pixel = numbers.centrePixel) {
        // The pixel is masked before it is split. The three masks cover disjoint bytes, so c =
        // 0x336699 gives 0x000099, 0x006600 and 0x330000, which add back to c.
        const ColorValue c = *pixel & kColorMask;
        report.line("中心の画素");
        report.lines(colorLines(c), "  ");
        report.sectionBreak();
        TextTable parts;
        parts.addRow(colorRow("赤だけ", c & 0x0000FF));
        parts.addRow(colorRow("緑だけ", c & 0x00FF00));
        parts.addRow(colorRow("青だけ", c & 0xFF0000));
        std::vector<std::string> sum = colorRow("合計", c);
        sum.push_back("中心の画素と同じ");
        parts.addRow(std::move(sum));
        report.line("３原色に分けると");
        report.lines(parts.lines(), "  ");
    } else {
        report.line("中心は画像の外です");
    }

    // Without a sweep, as before any split, the report ends after the centre pixel.
    if (const auto& sweep = numbers.sweep) {
        report.sectionBreak();
        report.line(sweepStage(*sweep));
        TextTable now;
        now.addRow(colorRow("分けた四角の中心", sweep->region));
        now.addRow(colorRow("右の赤のコピー", sweep->redCopy));
        now.addRow(colorRow("下の緑のコピー", sweep->greenCopy));
        report.line("中心の画素のいまの値");
        report.lines(now.lines(), "  ");
    }
    return report.text();
}
