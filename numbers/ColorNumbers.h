#pragma once
#include "platform/ColorValue.h"

#include <string>
#include <string_view>
#include <vector>

// A colour as the numbers window shows it everywhere: red, green and blue in decimal, binary
// and hexadecimal, the colour code, and how many colours 24 bits hold.

// "#RRGGBB" in upper-case hexadecimal, red first: 0x1978FA (R 250, G 120, B 25) is "#FA7819".
std::string colorCode(ColorValue color);

// "(250, 120, 25)": the three amounts, red first.
std::string amountsText(ColorValue color);

// The colour of the pixel at a point of a window's picture, such as the last click on it.
struct ColorAtPoint {
    int x = 0;
    int y = 0;
    ColorValue color = kWhite;
};

// "<heading>  x = X, y = Y", then colorLines of the colour, indented.
std::vector<std::string> colorAtPointLines(std::string_view heading, const ColorAtPoint& point);

// A heading row, a row for each of 赤, 緑 and 青 (the amount in decimal, as 8 binary digits and
// as 2 hexadecimal digits, in columns), the colour code and "24ビット（3バイト）で 16,777,216 色".
std::vector<std::string> colorLines(ColorValue color);
