#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text laid out for the numbers window's fixed-width face, where a full-width character takes
// two columns and an ASCII character one.

// The columns a UTF-8 text takes: one for each ASCII or half-width katakana character, two for
// every other. That is how the face draws the Japanese and the JIS symbols (×, →, ＝, √, （ ）)
// that the tables hold; a few rarer characters it draws narrower, so tables keep them out of
// their columns.
int displayWidth(std::string_view utf8);

// Rows of cells laid out in columns: each column as wide as its widest cell, two spaces
// between columns, numbers aligned to the right where asked. Lines added between the rows
// keep their place and take no part in the column widths.
class TextTable {
public:
    enum class Align { Left, Right };

    // The alignment of each column from the left; columns beyond the list are left-aligned.
    explicit TextTable(std::vector<Align> alignment = {}) : alignment_(std::move(alignment)) {}

    void addRow(std::vector<std::string> cells);
    void addLine(std::string line);

    // The laid-out lines, each after indent, with no trailing spaces.
    std::vector<std::string> lines(std::string_view indent = "") const;

private:
    struct Entry {
        std::vector<std::string> cells;  // a line of its own when wholeLine
        bool wholeLine = false;
    };
    std::vector<Align> alignment_;
    std::vector<Entry> entries_;
};
