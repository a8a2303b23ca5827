/*
 * Checks the exact text the colour-number functions give for a colour: a table of the red, green
 * and blue amounts in decimal, eight-digit binary and two-digit hexadecimal, a hex colour code
 * with red first, and the amounts as a bracketed triple. The expected strings are pinned exactly,
 * so any change to padding or wording must change them as well.
 */
#include "numbers/ColorNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ColorNumbers, AmountsInDecimalBinaryAndHexadecimal)
{
    EXPECT_EQ(colorLines(rgbColor(250, 120, 25)), (std::vector<std::string>{
                                                      "    10進数  2進数     16進数",
                                                      "赤     250  11111010  FA",
                                                      "緑     120  01111000  78",
                                                      "青      25  00011001  19",
                                                      "#FA7819",
                                                      "24ビット（3バイト）で 16,777,216 色",
                                                  }));
    // Small amounts show the zero padding: 7 becomes binary 00000111 and hex 07, and 0 becomes all
    // zeros in both.
    const std::vector<std::string> lines = colorLines(rgbColor(0, 128, 7));
    EXPECT_EQ(lines[1], "赤       0  00000000  00");
    EXPECT_EQ(lines[2], "緑     128  10000000  80");
    EXPECT_EQ(lines[3], "青       7  00000111  07");
}

TEST(ColorNumbers, CodeAndAmountsPutRedFirst)
{
    struct Case {
        ColorValue color;
        const char* code;
        const char* amounts;
    };
    // ColorValue literals keep red in the lowest byte, so 0x0000FF is pure red and 0xC8FC19 reads
    // as red 0x19 = 25, green 0xFC = 252 and blue 0xC8 = 200.
    const Case cases[] = {
        {0x000000, "#000000", "(0, 0, 0)"},
        {0xFFFFFF, "#FFFFFF", "(255, 255, 255)"},
        {0x0000FF, "#FF0000", "(255, 0, 0)"},
        {0xC8FC19, "#19FCC8", "(25, 252, 200)"},
        {0xFF1978FA, "#FA7819", "(250, 120, 25)"},  // a high byte, as a read outside a picture gives, is no colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colorCode(c.color), c.code) << std::hex << c.color;
        EXPECT_EQ(amountsText(c.color), c.amounts) << std::hex << c.color;
    }
}
