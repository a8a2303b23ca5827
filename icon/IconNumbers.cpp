/*
 * Builds the numbers window's text. A cell, under the pointer or painted last, is reported with
 * its colour, its entry in the saved colour table or the entry saving replaces it with, and the
 * bytes and bits its colour and mask take in the saved file. Then come the saved file's layout
 * and, when a drawing exists, its compression lines.
 */
#include "icon/IconNumbers.h"

#include "icon/IconCanvas.h"
#include "icon/IconCompressionNumbers.h"
#include "icon/IconFileLayout.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "numbers/ColorNumbers.h"
#include "numbers/NumberText.h"
#include "numbers/ReportText.h"

namespace {
std::string tableIndexText(int index)
{
    return std::to_string(index) + " = " + binaryDigits(index, kIconColorBitsPerCell);
}

// What saving writes for the cell: its four colour bits and its mask bit.
void reportCell(ReportText& report, const IconCellNumbers& cell, ColorValue transparentColor)
{
    report.line(std::string(cell.underPointer ? "マウスの下のマス" : "最後に塗ったマス") + "  列 " +
                std::to_string(cell.column) + "、行 " + std::to_string(cell.row));
    const ColorValue color = cell.color & kColorMask;
    report.lines(colorLines(color), "  ");

    const int nearest = nearestIconFileColor(color);
    const bool transparent = isIconTransparent(color, transparentColor);
    // A table colour is its own nearest entry, so nearest is then its exact index; any other
    // colour gets the replacement line instead.
    if (iconFileColorIndex(color))
        report.line("  色の表の番号  " + tableIndexText(nearest) + "（2進数 " + std::to_string(kIconColorBitsPerCell) +
                    " ビット）");
    // Transparency is checked first: a cell of the lower-left colour is saved with colour bits 0,
    // whatever entry lies nearest it.
    if (transparent)
        report.line("  左下のマスと同じ色なので、保存すると透明になります");
    else if (!iconFileColorIndex(color))
        report.line("  " + std::to_string(kIconFileColorCount) + " 色にない色なので、保存するといちばん近い " +
                    colorCode(kIconFileColors[nearest]) + "（色の表の番号 " + tableIndexText(nearest) + "）になります");
    const int colorBits = iconColorBits(color, transparentColor);

    // The colour lines come first, so a cell outside 0 … 31 on either axis still gets them but no
    // file positions.
    if (cell.column < 0 || cell.column >= kIconSide || cell.row < 0 || cell.row >= kIconSide) return;
    const ColorBitsPlace bitsPlace = iconColorBitsPlace(cell.column, cell.row);
    const MaskBitPlace maskPlace = iconMaskBitPlace(cell.column, cell.row);
    // Rows are stored bottom-up, so row 5 has 31 − 5 = 26 stored rows before it, and row 31 is
    // stored first.
    const int storedRow = iconStoredRow(cell.row);
    report.sectionBreak();
    report.line("ファイルの中の位置（先頭を 0 とするバイトの番号）");
    report.line("  下の行から書くので、行 " + std::to_string(cell.row) + " の前に " + std::to_string(kIconSide - 1) +
                " − " + std::to_string(cell.row) + " = " + std::to_string(storedRow) + " 行");
    // The byte's offset as the plane's offset, the rows stored before the cell's and its byte in the row.
    auto placeLine = [&](int planeOffset, int rowSize, int offset) {
        // The byte in the row is worked back from the offset the layout helpers give, so the
        // printed sum always equals that offset.
        const int byteInRow = offset - planeOffset - rowSize * storedRow;
        return "    " + std::to_string(planeOffset) + " + " + std::to_string(rowSize) + " × " +
               std::to_string(storedRow) + " + " + std::to_string(byteInRow) + " = " + std::to_string(offset);
    };
    auto planeLine = [](const char* name, int rowSize, int cellsPerByte) {
        return std::string("  ") + name + "（1 行 " + std::to_string(rowSize) + " バイト、1 バイトに " +
               std::to_string(cellsPerByte) + " マス）";
    };
    report.line(planeLine("色のビット", kIconColorBitsRowSize, kIconCellsPerColorByte));
    report.line(placeLine(kIconColorBitsOffset, kIconColorBitsRowSize, bitsPlace.offset) + " の" +
                (bitsPlace.upperHalf ? "上位 " : "下位 ") + std::to_string(kIconColorBitsPerCell) + " ビット  " +
                binaryDigits(colorBits, kIconColorBitsPerCell));
    report.line(planeLine("マスク", kIconMaskRowSize, kIconCellsPerMaskByte));
    // bitFromLeft counts from 0 and is shown from 1; the mask bit is 1 just for transparent cells,
    // as encodeIconFile writes it.
    report.line(placeLine(kIconMaskOffset, kIconMaskRowSize, maskPlace.offset) + " の左から " +
                std::to_string(maskPlace.bitFromLeft + 1) + " 番目のビット  " + (transparent ? "1" : "0"));
}
}  // namespace

std::string iconReport(const IconNumbers& numbers)
{
    ReportText report;
    report.line("アイコンの編集");
    if (numbers.cell)
        reportCell(report, *numbers.cell, numbers.transparentColor);
    else
        report.line("マス目の上にマウスを置くと、そのマスの数値を表示します");

    report.sectionBreak();
    report.line("「保存」で書くファイル（" + std::to_string(kIconFileSize) + " バイト）");
    report.lines(iconFileLayoutLines(), "  ");
    if (numbers.colorIndices) {
        report.sectionBreak();
        // The compression lines get the reported cell's row only when a cell is reported.
        report.lines(iconCompressionLines(*numbers.colorIndices,
                                          numbers.cell ? std::optional(numbers.cell->row) : std::nullopt));
    }
    return report.text();
}
