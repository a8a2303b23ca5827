#include "icon/IconFileLayout.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "numbers/TextColumns.h"

namespace {
constexpr int sectionsEnd()
{
    int end = 0;
    for (const IconFileSection& section : kIconFileSections) {
        if (section.offset != end) return -1;
        end += section.size;
    }
    return end;
}
static_assert(sectionsEnd() == kIconFileSize);
static_assert(kIconColorBitsRowSize * kIconSide == kIconFileSections[4].size);
static_assert(kIconMaskRowSize * kIconSide == kIconFileSections[5].size);
}  // namespace

ColorBitsPlace iconColorBitsPlace(int column, int row)
{
    return {kIconColorBitsOffset + kIconColorBitsRowSize * iconStoredRow(row) + column / 2, column % 2 == 0};
}

MaskBitPlace iconMaskBitPlace(int column, int row)
{
    return {kIconMaskOffset + kIconMaskRowSize * iconStoredRow(row) + column / 8, column % 8};
}

std::optional<int> iconFileColorIndex(ColorValue color)
{
    for (int i = 0; i < static_cast<int>(kIconFileColors.size()); ++i)
        if (kIconFileColors[i] == (color & kColorMask)) return i;
    return std::nullopt;
}

std::vector<std::string> iconFileLayoutLines()
{
    using Align = TextTable::Align;
    TextTable table({Align::Left, Align::Right, Align::Right, Align::Left});
    table.addRow({"", "位置", "バイト数"});
    for (const IconFileSection& section : kIconFileSections) {
        std::vector<std::string> row{std::string(section.name), std::to_string(section.offset),
                                     std::to_string(section.size)};
        if (!section.sizeNote.empty()) row.push_back("（" + std::string(section.sizeNote) + "）");
        table.addRow(std::move(row));
    }
    table.addRow({"合計", "", std::to_string(kIconFileSize)});
    return table.lines();
}
