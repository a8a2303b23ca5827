#include "icon/IconColorIndices.h"
#include "icon/IconColorRuns.h"
#include "icon/IconCompressionNumbers.h"
#include "icon/IconFileWriter.h"
#include "icon/IconNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr ColorValue kRed = 0x0000FF;  // index 9 in the file's colour table

Bitmap whiteIcon() { return Bitmap(kIconSide, kIconSide, kWhite); }

// White (index 15) with cells 12 … 19 of row 5 black (index 0).
Bitmap iconWithABlackBar()
{
    Bitmap icon = whiteIcon();
    for (int x = 12; x < 20; ++x) icon.setPixel(x, 5, kBlack);
    return icon;
}

Bitmap checkerboardIcon()
{
    Bitmap icon = whiteIcon();
    for (int y = 0; y < kIconSide; ++y)
        for (int x = (y + 1) % 2; x < kIconSide; x += 2) icon.setPixel(x, y, kRed);
    return icon;
}

void expectLines(const std::vector<std::string>& lines, std::initializer_list<std::string> expected)
{
    for (const std::string& line : expected)
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
            std::string all;
            for (const std::string& l : lines) all += l + '\n';
            ADD_FAILURE() << "missing line: " << line << "\nin:\n" << all;
        }
}
}  // namespace

// The index the saved file gives a cell's colour, but for transparency: the lower-left cell's
// colour keeps its own index, where the file stores black with a mask bit.
TEST(IconCompression, IndicesAreTheColoursTheCellsShow)
{
    Bitmap icon = whiteIcon();
    icon.setPixel(0, kIconSide - 1, kRed);  // the transparent colour
    icon.setPixel(5, 0, kRed);
    icon.setPixel(6, 0, 0x0000FE);       // nearest table colour: red
    icon.setPixel(7, 0, 0xFF000000u | kBlack);  // bits above the colour do not count
    const IconColorIndices indices = iconColorIndices(icon);
    EXPECT_EQ(indices[0], 15);
    EXPECT_EQ(indices[5], 9);
    EXPECT_EQ(indices[6], 9);
    EXPECT_EQ(indices[7], 0);
    EXPECT_EQ(indices[(kIconSide - 1) * kIconSide], 9);

    const IconColorCounts counts = iconColorCounts(indices);
    EXPECT_EQ(counts[9], 3);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[15], 1020);

    // Saving still stores the transparent cell as index 0 and the others by the same indices.
    const std::vector<std::uint8_t> file = encodeIconFile(icon);
    EXPECT_EQ(file.at(126) >> 4, 0);                 // (0, 31), the first byte of the bottom row
    EXPECT_EQ(file.at(126 + 31 * 16 + 3) & 0x0F, 0);  // (7, 0)
    EXPECT_EQ(file.at(126 + 31 * 16 + 3) >> 4, 9);    // (6, 0)
}

TEST(IconCompression, RunsOfEachRow)
{
    const IconColorIndices bar = iconColorIndices(iconWithABlackBar());
    EXPECT_EQ(iconRowColorRuns(bar, 5), (std::vector<ValueRun>{{15, 12}, {0, 8}, {15, 12}}));
    EXPECT_EQ(iconRowColorRuns(bar, 31), (std::vector<ValueRun>{{15, 32}}));
    EXPECT_EQ(iconColorRunCount(bar), 31 + 3);

    const IconColorIndices checkerboard = iconColorIndices(checkerboardIcon());
    EXPECT_EQ(iconRowColorRuns(checkerboard, 0).front(), (ValueRun{15, 1}));
    EXPECT_EQ(iconRowColorRuns(checkerboard, 1).front(), (ValueRun{9, 1}));
    EXPECT_EQ(iconColorRunCount(checkerboard), 32 * 32);
}

TEST(IconCompression, SingleColourIcon)
{
    const std::vector<std::string> lines = iconCompressionLines(iconColorIndices(whiteIcon()), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ランレングス圧縮（行ごとに左から、色の番号とランの長さの組）",
                         "  1 組 = 番号 4 ビット + 長さ（1 ～ 32）6 ビット = 10 ビット",
                         "  行 0: (15,32)",
                         "  組の数  32",
                         "  データ量  32 × 10 = 320 ビット",
                         "  圧縮前    32 × 32 × 4 = 4,096 ビット",
                         "  圧縮率  320 ÷ 4,096 = 7.8 %",
                         "",
                         "ハフマン符号化（色の番号ごとの画素数で符号を決める）",
                         "  画素数の少ない 2 つのまとまりを合わせることをくり返す",
                         "  先に選んだほうの符号に 0、後のほうに 1 を付ける",
                         "  （同じ画素数なら、小さい番号を含むほうが先）",
                         "  番号  色       画素数  符号  画素数 × 符号の長さ",
                         "    15  #FFFFFF   1,024  0                    1,024",
                         "  データ量  1,024 ビット",
                         "  固定長の符号なら  使っている 1 色 → 1 画素 1 ビット × 1,024 = 1,024 ビット",
                         "  圧縮前    32 × 32 × 4 = 4,096 ビット",
                         "  1 画素あたり  1,024 ÷ 1,024 = 1.00 ビット",
                         "  圧縮率  1,024 ÷ 4,096 = 25.0 %",
                     }));
}

TEST(IconCompression, TwoColourIcons)
{
    // 34 pairs: 340 ÷ 4096 = 8.30 %. Black's 8 cells are fewer, so black is taken first: bit 0.
    const IconColorIndices bar = iconColorIndices(iconWithABlackBar());
    expectLines(iconCompressionLines(bar, 5),
                {"  行 5: (15,12) (0,8) (15,12)", "  組の数  34", "  圧縮率  340 ÷ 4,096 = 8.3 %",
                 "     0  #000000       8  0                        8",
                 "    15  #FFFFFF   1,016  1                    1,016", "  1 画素あたり  1,024 ÷ 1,024 = 1.00 ビット"});
    for (const std::optional<int> row : {std::optional<int>(), std::optional(-1), std::optional(kIconSide)}) {
        const std::vector<std::string> noRow = iconCompressionLines(bar, row);
        EXPECT_TRUE(
            std::none_of(noRow.begin(), noRow.end(), [](const std::string& l) { return l.starts_with("  行 "); }));
    }

    // 512 cells each, a tie: white (15) holds the larger index, so red (9) is taken first.
    // Every cell is a run of its own: the runs take more than the pixel data. The row's 32
    // pairs go six to a line.
    expectLines(iconCompressionLines(iconColorIndices(checkerboardIcon()), 1),
                {"  行 1: (9,1) (15,1) (9,1) (15,1) (9,1) (15,1)", "        (9,1) (15,1) (9,1) (15,1) (9,1) (15,1)",
                 "        (9,1) (15,1)", "  組の数  1,024", "  データ量  1,024 × 10 = 10,240 ビット",
                 "  圧縮率  10,240 ÷ 4,096 = 250.0 %", "    100 % を超えたので、圧縮でかえってデータ量が増えました",
                 "     9  #FF0000     512  0                      512",
                 "    15  #FFFFFF     512  1                      512"});
}

TEST(IconCompression, IconReportCarriesTheLinesForTheCellsRow)
{
    IconNumbers numbers;
    EXPECT_EQ(iconReport(numbers).find("ハフマン"), std::string::npos);  // no drawing yet

    numbers.colorIndices = iconColorIndices(iconWithABlackBar());
    numbers.cell = IconCellNumbers{14, 5, kBlack, false};
    const std::string report = iconReport(numbers);
    EXPECT_NE(report.find("\n\nランレングス圧縮（"), std::string::npos) << report;
    EXPECT_NE(report.find("\n  行 5: (15,12) (0,8) (15,12)\n"), std::string::npos);
    EXPECT_NE(report.find("\n  圧縮率  1,024 ÷ 4,096 = 25.0 %"), std::string::npos);
}
