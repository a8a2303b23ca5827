/*
 * Turns a ColorValue into text through redOf, greenOf and blueOf. colorCode and colorLines format
 * the amounts with the shared hex and binary helpers. colorAtPointLines puts a position heading
 * above colorLines' output.
 */
#include "numbers/ColorNumbers.h"

#include "numbers/NumberText.h"
#include "numbers/TextColumns.h"

#include <array>

std::string colorCode(ColorValue color)
{
    std::string code(1, '#');
    // Two hex digits per amount, red first: 250, 120, 25 gives "#FA7819".
    for (int amount : {redOf(color), greenOf(color), blueOf(color)}) code += hexDigits(amount, 2);
    return code;
}

std::string amountsText(ColorValue color)
{
    std::string text(1, '(');
    text += std::to_string(redOf(color)) + ", " + std::to_string(greenOf(color)) + ", " + std::to_string(blueOf(color));
    return text + ')';
}

std::vector<std::string> colorLines(ColorValue color)
{
    using Align = TextTable::Align;
    // Only the decimal column is right-aligned, so amounts of one to three digits line up.
    TextTable table({Align::Left, Align::Right, Align::Left, Align::Left});
    table.addRow({"", "10進数", "2進数", "16進数"});
    const std::array<std::pair<const char*, int>, 3> components{
        {{"赤", redOf(color)}, {"緑", greenOf(color)}, {"青", blueOf(color)}}};
    for (const auto& [name, amount] : components)
        table.addRow({name, std::to_string(amount), binaryDigits(amount, 8), hexDigits(amount, 2)});
    table.addLine(colorCode(color));
    table.addLine("24ビット（3バイト）で 16,777,216 色");
    return table.lines();
}

std::vector<std::string> colorAtPointLines(std::string_view heading, const ColorAtPoint& point)
{
    std::vector<std::string> lines{std::string(heading) + "  x = " + std::to_string(point.x) +
                                   ", y = " + std::to_string(point.y)};
    // Empty lines stay empty rather than becoming a bare indent.
    for (const std::string& line : colorLines(point.color)) lines.push_back(line.empty() ? line : "  " + line);
    return lines;
}
