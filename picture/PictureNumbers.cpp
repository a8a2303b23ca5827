/*
 * Builds the numbers window's text for the picture window: pictureReport writes the loaded
 * picture's size and 24-bit data amount, then a section chosen by the mode, then the colour under
 * the last click in the right-hand view. Each section is a helper that appends lines to one
 * ReportText. The mosaic figures come from the same functions the mosaic drawing uses, and the
 * levels figures from greyLevelBits. viewPixelInPicture maps a click in the view back to a picture
 * pixel, which pictureReport prints only when that pixel lies inside the loaded picture.
 */
#include "picture/PictureNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/DataAmount.h"
#include "numbers/GridSizeLines.h"
#include "numbers/NumberText.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "picture/GreyLevels.h"
#include "picture/Mosaic.h"
#include "picture/PictureWindowState.h"
#include "picture/VisibleSquare.h"

#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kFullColourBits = 24;

// Every mode but Question returns inside the switch; Question breaks out and takes the name after
// it.
std::string modeName(PictureMode mode)
{
    switch (mode) {
    case PictureMode::Enlarge: return "拡大";
    case PictureMode::Dragging: return "拡大（ドラッグ中）";
    case PictureMode::Tint: return "色合い";
    case PictureMode::Levels: return "階調";
    case PictureMode::Mosaic: return "解像度";
    case PictureMode::Question: break;
    }
    return "解像度（出題中）";
}

void reportPictureSize(ReportText& report, PictureSize size)
{
    // Counted in 64 bits because width × height, and then × 24, can pass the range of int: 10000 ×
    // 10000 = 10^8 pixels gives 2.4 × 10^9 bits.
    const std::int64_t pixels = static_cast<std::int64_t>(size.width) * size.height;
    report.line("画像の大きさ  " + groupedNumber(size.width) + " × " + groupedNumber(size.height) + " = " +
                groupedNumber(pixels) + " 画素");
    report.line("データ量（1 画素 24 ビット）");
    report.line("  " + groupedNumber(pixels) + " 画素 × 24 ビット = " + groupedNumber(pixels * kFullColourBits) +
                " ビット");
    // At 24 bits a pixel the bit count is a multiple of 8, so the division gives whole bytes.
    report.line("  " + dataAmountText(pixels * kFullColourBits / 8));
}

void reportMosaic(ReportText& report, int cellsAsked)
{
    // N is held to 2 … 100 first, so "N =" shows the N drawn, not the N asked. For N = 24, side =
    // 405 div 24 = 16 and cells = 405 div 16 = 25, so the data amount counts 25 × 25 × 24 = 15,000
    // bits.
    const int n = mosaicCellsUsed(cellsAsked);
    const int side = mosaicCellSide(n);
    const int cells = mosaicCellsPerSide(n);
    const std::string square = std::to_string(kVisibleSide);
    report.line("  標本化：見えている " + square + " × " + square + " 画素をマス目に区切り、マスごとに平均の色にする");
    report.line("    N = " + std::to_string(n));
    report.lines(gridSizeLines(kVisibleSide, n, side, cells), "    ");
    const std::int64_t cellCount = static_cast<std::int64_t>(cells) * cells;
    report.line("  データ量（1 マス 24 ビット）  " + std::to_string(cells) + " × " + std::to_string(cells) + " × 24 = " +
                groupedNumber(cellCount * kFullColourBits) + " ビット");
    report.line("  " + dataAmountText(cellCount * kFullColourBits / 8));
}

void reportLevels(ReportText& report, int levelsItem)
{
    const int bitsPerComponent = greyLevelBits(levelsItem);
    // greyLevelBits gives 0 for the -1 of no item chosen, so a hint replaces the figures.
    if (bitsPerComponent == 0) {
        report.line("  一覧から階調を選ぶと、そのデータ量を表示します");
        return;
    }
    // For item 2: 3 bits a component, 8 levels, 9 bits a pixel, 2^9 = 512 colours. The visible
    // 164,025 pixels then take 1,476,225 bits, and the percentage is 9 ÷ 24 of 100 = 37.5.
    const int levels = 1 << bitsPerComponent;
    const int bitsPerPixel = 3 * bitsPerComponent;
    report.line("  量子化：赤・緑・青をそれぞれ " + std::to_string(levels) + " 段階にする");
    report.line("    " + std::to_string(levels) + " 階調（" + std::to_string(levels) + " = 2 の " +
                std::to_string(bitsPerComponent) + " 乗）");
    report.line("    赤・緑・青 それぞれ " + std::to_string(bitsPerComponent) + " ビット");
    report.line("    1 画素 " + std::to_string(bitsPerComponent) + " × 3 = " + std::to_string(bitsPerPixel) +
                " ビット → 2 の " + std::to_string(bitsPerPixel) + " 乗 = " +
                groupedNumber(std::int64_t{1} << bitsPerPixel) + " 色");

    // Kept in 64 bits so that pixels × bits stays exact for any bit count in the table.
    constexpr std::int64_t kSquarePixels = static_cast<std::int64_t>(kVisibleSide) * kVisibleSide;
    using Align = TextTable::Align;
    TextTable amounts({Align::Left, Align::Right, Align::Right, Align::Left, Align::Right});
    auto addAmount = [&](const std::string& name, int bits) {
        const std::int64_t totalBits = kSquarePixels * bits;
        const std::int64_t bytes = bytesForBits(totalBits);
        amounts.addRow({name, std::to_string(bits) + " ビット", groupedNumber(totalBits) + " ビット", "→",
                        groupedNumber(bytes) + " バイト"});
    };
    amounts.addRow({"", "1 画素", "データ量"});
    addAmount(std::to_string(levels) + " 階調", bitsPerPixel);
    addAmount("256 階調", kFullColourBits);
    report.line("  見えている " + std::to_string(kVisibleSide) + " × " + std::to_string(kVisibleSide) + " = " +
                groupedNumber(kSquarePixels) + " 画素のデータ量（バイトは切り上げ）");
    report.lines(amounts.lines(), "    ");
    report.line("  24 ビットのときの " + twoDecimals(100.0 * bitsPerPixel / kFullColourBits) + " %（" +
                std::to_string(bitsPerPixel) + " ÷ 24）");
}

void reportTint(ReportText& report, const TintItems& items)
{
    using Align = TextTable::Align;
    TextTable steps({Align::Left, Align::Right, Align::Left});
    // The sign of tintTenths picks the wording: positive moves the component toward 255, negative
    // toward 0, and zero leaves it. std::abs drops the sign from the amount shown.
    auto addStep = [&](const char* name, int index) {
        const int tenths = tintTenths(index);
        const std::string amount = std::to_string(std::abs(tenths));
        const std::string effect = tenths > 0    ? "255 に向けて " + amount + "/10 近づける"
                                   : tenths < 0 ? "0 に向けて " + amount + "/10 近づける"
                                                : "そのまま";
        steps.addRow({name, std::string(kTintItems[tintItemUsed(index)]), effect});
    };
    addStep("赤", items.red);
    addStep("緑", items.green);
    addStep("青", items.blue);
    report.lines(steps.lines(), "  ");
}
}  // namespace

std::optional<PicturePixel> viewPixelInPicture(PictureMode mode, const std::optional<Rect>& enlargedSquare,
                                               int scrollX, int scrollY, int x, int y)
{
    switch (mode) {
    case PictureMode::Enlarge:
    case PictureMode::Dragging:
        // Scaled as the copy did, truncating. For a square 100 wide at left 50, view x 202 gives
        // 50 + 202 × 100 / 405 = 50 + 49 = 99.
        if (!enlargedSquare) return std::nullopt;
        // As Bitmap::copyRect scales the square onto the view.
        return PicturePixel{enlargedSquare->left + x * enlargedSquare->width() / kVisibleSide,
                            enlargedSquare->top + y * enlargedSquare->height() / kVisibleSide};
    case PictureMode::Mosaic:
    case PictureMode::Levels:
    // These views show the visible square one to one from the scroll position.
    case PictureMode::Tint: return PicturePixel{scrollX + x, scrollY + y};
    case PictureMode::Question: break;
    }
    // During a question the picture is hidden, so a click maps to no pixel.
    return std::nullopt;
}

std::string pictureReport(const PictureNumbers& numbers)
{
    ReportText report;
    report.line("画像の拡大・調整");
    if (numbers.pictureSize)
        reportPictureSize(report, *numbers.pictureSize);
    else
        report.line("画像が開かれていません");

    report.sectionBreak();
    report.line("モード  " + modeName(numbers.mode));
    // Enlarge and Dragging add no section. Question reports the mosaic, since the mosaic stays
    // drawn behind the question.
    switch (numbers.mode) {
    case PictureMode::Enlarge:
    case PictureMode::Dragging: break;
    case PictureMode::Mosaic:
    case PictureMode::Question: reportMosaic(report, numbers.mosaicCellsAsked); break;
    case PictureMode::Levels: reportLevels(report, numbers.levelsItem); break;
    case PictureMode::Tint: reportTint(report, numbers.tint); break;
    }

    report.sectionBreak();
    if (numbers.lastClick) {
        std::vector<std::string> lines = colorAtPointLines("右の画面でクリックした場所", *numbers.lastClick);
        const std::optional<PicturePixel>& inPicture = numbers.lastClickInPicture;
        // A view pixel taken from beyond the picture gets no picture line. Inside it, the line
        // goes second, after the first line of the colour lines.
        if (inPicture && numbers.pictureSize && inPicture->x >= 0 && inPicture->y >= 0 &&
            inPicture->x < numbers.pictureSize->width && inPicture->y < numbers.pictureSize->height)
            lines.insert(lines.begin() + 1, "  開いた画像では  x = " + std::to_string(inPicture->x) +
                                                ", y = " + std::to_string(inPicture->y));
        report.lines(lines);
    } else
        report.line("右の画面をクリックすると、その画素の色を表示します");
    return report.text();
}
