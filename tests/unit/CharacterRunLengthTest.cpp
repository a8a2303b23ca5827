#include "characters/BitRows.h"
#include "characters/CharacterNumbers.h"
#include "characters/RunLengthNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Rows = std::vector<std::string>;

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
}  // namespace

TEST(CharacterRunLength, LinesOfASmallPicture)
{
    // W = 4 takes 3 bits (100); 5 runs × 3 = 15 bits against 4 × 2 = 8: larger than the bits.
    EXPECT_EQ(runLengthLines({"0110", "1111"}, true),
              (std::vector<std::string>{"ランレングス圧縮（行ごとに左から、白のランから数える）", "    0110  1 2 1",
                                        "    1111  0 4", "  ランの数  R = 5",
                                        "  ランの長さは 3 ビット（幅 4 は 2 進数で 100、3 桁）",
                                        "  データ量  5 × 3 = 15 ビット", "  圧縮前    4 × 2 = 8 ビット",
                                        "  圧縮率  15 ÷ 8 = 187.5 %",
                                        "    100 % を超えたので、圧縮でかえってデータ量が増えました",
                                        "    （色の変わり目が多い絵で起こります）"}));
    EXPECT_TRUE(runLengthLines({}, true).empty());

    // The empty 16 × 16 bitmap: 80 ÷ 256 = 31.25 %, rounded half up.
    const std::vector<std::string> empty = runLengthLines(Rows(16, std::string(16, '0')), true);
    EXPECT_TRUE(hasLine(empty, "    0000000000000000  16"));
    EXPECT_TRUE(hasLine(empty, "  圧縮率  80 ÷ 256 = 31.3 %"));
    EXPECT_EQ(std::count_if(empty.begin(), empty.end(), [](const std::string& l) { return l.find("超え") != l.npos; }),
              0);
}

// A picture of width 0 has no runs and no bits: every line says so instead of dividing by zero.
TEST(CharacterRunLength, RowsOfWidthZeroSayThereIsNothingToCode)
{
    for (bool rowsShown : {true, false}) {
        const std::vector<std::string> lines = runLengthLines({"", ""}, rowsShown);
        EXPECT_EQ(hasLine(lines, "    （空の行、ランはありません）"), rowsShown);
        EXPECT_TRUE(hasLine(lines, "  ランの数  R = 0"));
        EXPECT_TRUE(hasLine(lines, "  ランの長さは 0 ビット（幅が 0 なので、書くランがありません）"));
        EXPECT_TRUE(hasLine(lines, "  データ量  0 × 0 = 0 ビット"));
        EXPECT_TRUE(hasLine(lines, "  圧縮前    0 × 2 = 0 ビット"));
        EXPECT_TRUE(hasLine(lines, "  圧縮率  圧縮前のデータが 0 ビットなので、求められません"));
    }
}

TEST(CharacterRunLength, CharacterReportCodesWhatTheResultAreaShows)
{
    Bitmap small(33, 33);
    for (int x = 2; x < 6; ++x) small.setPixel(x, 0, kBlack);
    const std::string bitmap = characterReport({"あ", true, smallBitmapRows(small), std::nullopt});
    EXPECT_NE(bitmap.find("\n    0011110000000000  2 4 10\n"), std::string::npos) << bitmap;
    EXPECT_NE(bitmap.find("\n  ランの数  R = 18\n"), std::string::npos);  // 3 + 15 × 1
    EXPECT_NE(bitmap.find("\n  圧縮率  90 ÷ 256 = 35.2 %"), std::string::npos);

    // N = 50 gives 58 cells of 5 a side: too many rows to show, but every row is still coded.
    Bitmap result(289, 297);
    result.fillRect({0, 0, 5, 5}, kBlack);
    const std::string grid = characterReport({"あ", false, {}, gridNumbers(result, 50)});
    EXPECT_NE(grid.find("\n  （0 と 1 の並びと同じく、行ごとのランは省略します）\n"), std::string::npos) << grid;
    // Row 0 is 0 1 57, the other 57 rows one run each; 58 takes 6 bits.
    EXPECT_NE(grid.find("\n  データ量  60 × 6 = 360 ビット\n  圧縮前    58 × 58 = 3,364 ビット\n"), std::string::npos);
    EXPECT_NE(grid.find("\n  圧縮率  360 ÷ 3,364 = 10.7 %"), std::string::npos);
}
