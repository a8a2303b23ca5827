/*
 * Each group lists positions in the output vector, and joining two groups puts a bit in front of
 * every code they hold, so codes are built from their last bit to their first. Entries are
 * appended in symbol order and never reordered. For counts {5, 2, 2}, symbols 1 and 2 join first,
 * then that group of 4 is taken before 5, giving "1", "00", "01" and 13 coded bits.
 */
#include "numbers/HuffmanCode.h"

#include <algorithm>
#include <tuple>

namespace {
struct Group {
    std::int64_t count;
    // The tie-breaker between equal counts.
    int smallestSymbol;
    std::vector<std::size_t> entries;  // positions in the code being built
};

bool takenBefore(const Group& a, const Group& b)
{
    return std::tie(a.count, a.smallestSymbol) < std::tie(b.count, b.smallestSymbol);
}
}  // namespace

std::vector<HuffmanEntry> huffmanCode(const std::vector<std::int64_t>& counts)
{
    std::vector<HuffmanEntry> code;
    std::vector<Group> groups;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
        if (counts[symbol] <= 0) continue;
        groups.push_back({counts[symbol], static_cast<int>(symbol), {code.size()}});
        code.push_back({static_cast<int>(symbol), counts[symbol], ""});
    }
    // With one symbol the loop below never runs, so the code would stay empty.
    if (code.size() == 1) code.front().code.push_back('0');

    while (groups.size() > 1) {
        // The two groups taken first go to the front, in the order they are taken.
        std::partial_sort(groups.begin(), groups.begin() + 2, groups.end(), takenBefore);
        for (std::size_t entry : groups[0].entries) code[entry].code.insert(0, 1, '0');
        for (std::size_t entry : groups[1].entries) code[entry].code.insert(0, 1, '1');
        // The joined group keeps the smaller symbol so that later ties still compare correctly.
        Group joined{groups[0].count + groups[1].count, std::min(groups[0].smallestSymbol, groups[1].smallestSymbol),
                     std::move(groups[0].entries)};
        joined.entries.insert(joined.entries.end(), groups[1].entries.begin(), groups[1].entries.end());
        groups.erase(groups.begin(), groups.begin() + 2);
        groups.push_back(std::move(joined));
    }
    return code;
}

std::int64_t huffmanCodedBits(const std::vector<HuffmanEntry>& code)
{
    std::int64_t bits = 0;
    for (const HuffmanEntry& entry : code) bits += entry.count * static_cast<std::int64_t>(entry.code.size());
    return bits;
}

int fixedLengthCodeBits(int symbolsInUse)
{
    int bits = 1;
    while (bits < 31 && (1 << bits) < symbolsInUse) ++bits;
    return bits;
}
