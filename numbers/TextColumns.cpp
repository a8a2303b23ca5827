/*
 * Counts the columns a UTF-8 text takes and lays table rows out in two passes: first the widest
 * cell of each column, then each cell padded to that width.
 */
#include "numbers/TextColumns.h"

#include "numbers/CharacterCodes.h"

#include <algorithm>

int displayWidth(std::string_view utf8)
{
    int width = 0;
    // U+FF61 to U+FF9F are the half-width katakana and punctuation; any other non-ASCII code point
    // counts as two.
    for (char32_t c : codePoints(utf8)) width += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
    return width;
}

void TextTable::addRow(std::vector<std::string> cells) { entries_.push_back({std::move(cells), false}); }

void TextTable::addLine(std::string line) { entries_.push_back({{std::move(line)}, true}); }

std::vector<std::string> TextTable::lines(std::string_view indent) const
{
    std::vector<int> widths;
    for (const Entry& entry : entries_) {
        if (entry.wholeLine) continue;
        // Rows may hold different numbers of cells, and a column is added once any row reaches it.
        if (widths.size() < entry.cells.size()) widths.resize(entry.cells.size(), 0);
        for (std::size_t i = 0; i < entry.cells.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(entry.cells[i]));
    }

    std::vector<std::string> result;
    for (const Entry& entry : entries_) {
        std::string line(indent);
        if (entry.wholeLine) {
            line += entry.cells.front();
        } else {
            for (std::size_t i = 0; i < entry.cells.size(); ++i) {
                const std::string& cell = entry.cells[i];
                const std::string padding(widths[i] - displayWidth(cell), ' ');
                const bool right = i < alignment_.size() && alignment_[i] == Align::Right;
                if (i > 0) line += "  ";
                line += right ? padding + cell : cell + padding;
            }
        }
        // Drops the padding after a left-aligned last cell; on an all-space line npos + 1 wraps to
        // 0 and the line ends up empty.
        line.erase(line.find_last_not_of(' ') + 1);
        result.push_back(std::move(line));
    }
    return result;
}
