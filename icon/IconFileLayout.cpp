/*
 * Finds where a cell's colour nibble and mask bit lie in the saved file's bottom-up bit planes. It
 * also finds a colour's index in the sixteen-colour table and lists the file's sections as a table
 * with running offsets.
 */
#include "icon/IconFileLayout.h"

#include "icon/IconCanvas.h"
#include "icon/IconPalette.h"
#include "numbers/TextColumns.h"

ColorBitsPlace iconColorBitsPlace(int column, int row)
{
    // Rows are 16 bytes of two cells each. Cell (5, 0) is stored row 31, so its byte is
    // kIconColorBitsOffset + 16 × 31 + 2; odd column 5 sits in the lower half.
    return {kIconColorBitsOffset + kIconColorBitsRowSize * iconStoredRow(row) + column / kIconCellsPerColorByte,
            column % kIconCellsPerColorByte == 0};
}

MaskBitPlace iconMaskBitPlace(int column, int row)
{
    // Mask rows are 4 bytes of eight cells each. Cell (10, 31) is stored row 0, so it is byte
    // kIconMaskOffset + 1, bit 2 from the left.
    return {kIconMaskOffset + kIconMaskRowSize * iconStoredRow(row) + column / kIconCellsPerMaskByte,
            column % kIconCellsPerMaskByte};
}

std::optional<int> iconFileColorIndex(ColorValue color)
{
    for (int i = 0; i < kIconFileColorCount; ++i)
        if (kIconFileColors[i] == (color & kColorMask)) return i;
    return std::nullopt;
}

std::vector<std::string> iconFileLayoutLines()
{
    struct Section {
        const char* name;
        int size;
        std::string sizeNote;  // how the size comes about, where it is worked out
    };
    const std::string cells = std::to_string(kIconSide) + " × " + std::to_string(kIconSide);
    const Section sections[] = {
        {"ヘッダー", kIconDirectoryHeaderSize, ""},
        {"ディレクトリ項目", kIconDirectoryEntrySize, ""},
        {"画像ヘッダー", kIconInfoHeaderSize, ""},
        {"色の表", kIconColorTableSize,
         std::to_string(kIconFileColorCount) + " 色 × " + std::to_string(kIconColorTableEntrySize) + " バイト"},
        {"色のビット", kIconColorBitsSize, cells + " × " + std::to_string(kIconColorBitsPerCell) + " ビット"},
        {"マスク", kIconMaskSize, cells + " × " + std::to_string(kIconMaskBitsPerCell) + " ビット"},
    };

    using Align = TextTable::Align;
    TextTable table({Align::Left, Align::Right, Align::Right, Align::Left});
    table.addRow({"", "位置", "バイト数"});
    // The offsets are the running sum, so the total shows whether the sections make up the file.
    int offset = 0;
    // The offsets come out as 0, 6, 22, 62, 126 and 638, and the total is 766.
    for (const Section& section : sections) {
        std::vector<std::string> row{section.name, std::to_string(offset), std::to_string(section.size)};
        if (!section.sizeNote.empty()) row.push_back("（" + section.sizeNote + "）");
        table.addRow(std::move(row));
        offset += section.size;
    }
    table.addRow({"合計", "", std::to_string(offset)});
    return table.lines();
}
