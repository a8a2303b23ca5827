/*
 * Tests the text that each report function builds from its plain numbers struct, for the colour
 * plane, mixing quiz, quiz settings, decomposition, characters and their digitisation, pictures
 * and icons. The helpers split a report into lines and check that chosen lines appear whole, so
 * unlisted lines stay free to change. Values hidden in quiz or question mode are checked by their
 * absence.
 */
#include "characters/BitRows.h"
#include "characters/CharacterNumbers.h"
#include "characters/Digitisation.h"
#include "decompose/DecompositionNumbers.h"
#include "icon/IconNumbers.h"
#include "picture/PictureNumbers.h"
#include "plane/PlaneNumbers.h"
#include "quiz/QuizAnswer.h"
#include "quiz/QuizNumbers.h"
#include "quiz/SettingsNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Splits on newlines with getline: a trailing newline adds no empty last line, and an empty report
// gives no lines.
std::vector<std::string> linesOf(const std::string& report)
{
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Checks that every expected line is in the report, each exactly as a whole line.
void expectLines(const std::string& report, std::initializer_list<std::string> expected)
{
    const std::vector<std::string> lines = linesOf(report);
    // Each missing line is a separate, non-fatal failure that prints the whole report, so one run
    // shows every gap.
    for (const std::string& line : expected)
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            ADD_FAILURE() << "missing line: " << line << "\nin:\n" << report;
}

// A plain substring search that finds text anywhere, even inside a longer line; it is used for
// what must not appear.
bool mentions(const std::string& report, const std::string& text) { return report.find(text) != std::string::npos; }

// ColorValue keeps red in the low byte and blue in the high one, which is why 0x1978FA is written
// #FA7819 in the reports.
constexpr ColorValue kQuestionOne = 0x1978FA;  // R 250, G 120, B 25
}  // namespace

TEST(NumbersReport, ColourPlane)
{
    // With default numbers the report is only the title, a blank line and the hint to click.
    EXPECT_EQ(planeReport({}), "色の平面\n\n平面をクリックすると、その場所の色を表示します");

    // With green held at 0, blue runs across and red runs down, each from 255 to 0. With no click
    // there is no # colour line.
    PlaneNumbers plane{Primary::Green, 0, std::nullopt};
    expectLines(planeReport(plane), {"色の平面", "手動で変える色  緑  0", "横（x）の色     青  左端 255 → 右端 0",
                                     "縦（y）の色     赤  上端 255 → 下端 0"});
    EXPECT_FALSE(mentions(planeReport(plane), "#"));

    // A click adds its point and colour, each channel in decimal, eight binary digits and hex: 245
    // = 11110101 = F5.
    plane.lastClick = ColorAtPoint{10, 255, rgbColor(0, 0, 245)};
    expectLines(planeReport(plane),
                {"クリックした場所の色  x = 10, y = 255", "  青     245  11110101  F5", "  #0000F5"});
}

TEST(NumbersReport, QuizKeepsTheTargetHiddenUntilTheAnswer)
{
    // Before an answer only the current mix is shown: neither the word for the correct answer nor
    // the target's 250 may appear.
    QuizNumbers quiz{kWhite, std::nullopt};
    const std::string before = quizReport(quiz);
    expectLines(before, {"色の合成クイズ", "混ぜた色", "  #FFFFFF"});
    EXPECT_FALSE(mentions(before, "正解"));
    EXPECT_FALSE(mentions(before, "250"));

    struct Case {
        int question;
        const char* heading;
        const char* scoreLine;
    };
    const Case cases[] = {
        {3, "正解と得点（問題 3）", "得点  -3（最高 13）"},
        {kFreeQuestion, "正解と得点（自由問題）", "得点  -3 → 自由問題の得点 -24（8 倍、最高 100）"},
        {0, "正解（出題中の問題はありません）", "出題中の問題がなかったので、得点はつきません"},
    };
    for (const Case& c : cases) {
        // The mix has moved on since the answer; the differences are those of the answer.
        quiz = {rgbColor(1, 2, 3), answerQuiz(kQuestionOne, {255, 255, 255}, c.question)};
        const std::string after = quizReport(quiz);
        // The differences are target minus answer, −5, −135 and −230. Their squares sum to 25 +
        // 18,225 + 52,900 = 71,150, and the root is ≈ 266.74. The free question scales the score
        // by 8, so −3 becomes −24.
        expectLines(after, {c.heading, "  #010203", "  #FA7819", "  答えた量  255   255   255",
                            "  差         -5  -135  -230", "2乗の和  (-5)² + (-135)² + (-230)² = 71,150",
                            "距離  √71,150 = 266.74", c.scoreLine});
        // Only question 0 leaves out every score line.
        EXPECT_EQ(mentions(after, "得点  "), c.question != 0) << c.question;
    }
}

TEST(NumbersReport, SettingsShowTheNumberTheFileStores)
{
    // The file stores the colour as one decimal number, red + 256 × green + 65536 × blue, followed
    // by l: 0x19 = 25, 0xFC = 252 and 0xC8 = 200 give 13171737.
    expectLines(settingsReport({3, 0xC8FC19}), {"問題 3 の色", "  #19FCC8", "  25 + 256 × 252 + 65536 × 200 = 13171737",
                                                "  ファイルの中では「13171737l」"});
    expectLines(settingsReport({8, 0x800000}), {"  0 + 256 × 0 + 65536 × 128 = 8388608", "  ファイルの中では「8388608l」"});
    // Question number 0 shows neither the file name nor any colour.
    const std::string none = settingsReport({0, 0xC8FC19});
    EXPECT_FALSE(mentions(none, "Mondai.col"));
    EXPECT_FALSE(mentions(none, "#"));
}

TEST(NumbersReport, DecompositionSplitsTheCentrePixel)
{
    // The centre pixel 250, 120, 25 is split into one colour per channel, and their sum is checked
    // against the pixel.
    DecompositionNumbers numbers{true, 150, 150, kQuestionOne, std::nullopt};
    expectLines(decompositionReport(numbers),
                {"選んだ範囲の中心  x = 150, y = 150", "  赤     250  11111010  FA", "  赤だけ  (250, 0, 0)     #FA0000",
                 "  緑だけ  (0, 120, 0)     #007800", "  青だけ  (0, 0, 25)      #000019",
                 "  合計    (250, 120, 25)  #FA7819  中心の画素と同じ"});

    // A centre outside the picture still shows its coordinates, but no split.
    numbers.centreX = -20;
    numbers.centrePixel = std::nullopt;
    expectLines(decompositionReport(numbers), {"選んだ範囲の中心  x = -20, y = 150", "中心は画像の外です"});
    // Default numbers have no selection, so no centre line appears.
    EXPECT_FALSE(mentions(decompositionReport({}), "中心"));
}

TEST(NumbersReport, DecompositionFollowsTheSweep)
{
    struct Case {
        bool merging;
        SweepPhase phase;
        int position;
        const char* stage;
    };
    // The stage line depends on position as well as phase. While splitting, red columns at 301
    // already read as green rows at y = 3, and green rows at 301 read as finished. While merging,
    // red columns at 2 read as green rows going back from y = 300.
    const Case cases[] = {
        {false, SweepPhase::RedColumns, 3, "分解中：赤を 1 列ずつ右へ移しています（次は x = 3）"},
        {false, SweepPhase::RedColumns, 301, "分解中：緑を 1 行ずつ下へ移しています（次は y = 3）"},
        {false, SweepPhase::GreenRows, 200, "分解中：緑を 1 行ずつ下へ移しています（次は y = 200）"},
        {false, SweepPhase::GreenRows, 301, "分解が終わりました"},
        {false, SweepPhase::Finished, 4, "分解が終わりました"},
        {true, SweepPhase::RedColumns, 300, "合成中：赤を 1 列ずつ戻しています（次は x = 300）"},
        {true, SweepPhase::RedColumns, 2, "合成中：緑を 1 行ずつ戻しています（次は y = 300）"},
        {true, SweepPhase::Finished, 299, "合成が終わりました"},
    };
    for (const Case& c : cases) {
        // The three sweep colours are the split square's centre, the red copy on the right and the
        // green copy below; each is printed in decimal and hex at every stage.
        const SweepNumbers sweep{{c.position, c.phase, c.merging}, rgbColor(0, 120, 25), rgbColor(250, 0, 0), kWhite};
        expectLines(decompositionReport({true, 150, 150, kQuestionOne, sweep}),
                    {c.stage, "  分けた四角の中心  (0, 120, 25)     #007819", "  右の赤のコピー    (250, 0, 0)      #FA0000",
                     "  下の緑のコピー    (255, 255, 255)  #FFFFFF"});
    }
}

TEST(NumbersReport, CharactersWithTheirCodes)
{
    CharacterNumbers numbers;
    // One character has a Shift_JIS code and a 区点 number; the other takes four UTF-8 bytes and has
    // neither a Shift_JIS nor a CP932 code.
    numbers.text = "あ𠮷";
    expectLines(characterReport(numbers), {"文字のコードとデジタル化", "「あ」", "  Unicode          U+3042",
                                           "  Shift_JIS        82 A0", "  区点             04-02", "「𠮷」",
                                           "  UTF-8（16進数）  F0 A0 AE B7（4 バイト）", "  Shift_JISにはありません（Windows の CP932 にもありません）"});

    // Only the first four characters are listed; the other two are counted in a single line.
    numbers.text = "abcdef";
    expectLines(characterReport(numbers), {"「d」", "ほかの 2 文字は省略します"});
    EXPECT_FALSE(mentions(characterReport(numbers), "「e」"));

    // A control character would break the lines; it is named instead.
    numbers.text = "\t";
    const std::string control = characterReport(numbers);
    expectLines(control, {"（制御文字）", "  Unicode          U+0009"});
    EXPECT_FALSE(mentions(control, "\t"));

    // Empty text gives a single notice in place of any character block.
    numbers.text = "";
    expectLines(characterReport(numbers), {"文字が入力されていません"});
}

TEST(NumbersReport, CharactersHiddenInQuestionModeButNotTheirPictures)
{
    Bitmap small(33, 33);
    small.setPixel(2, 0, kBlack);
    // In question mode the character and all its codes are hidden, yet the 16 × 16 bit rows are
    // still printed, and the one black pixel gives a single 1 in the first row.
    CharacterNumbers numbers{"あ", true, smallBitmapRows(small), std::nullopt};
    const std::string report = characterReport(numbers);
    EXPECT_FALSE(mentions(report, "あ"));
    EXPECT_FALSE(mentions(report, "3042"));
    EXPECT_FALSE(mentions(report, "82 A0"));
    expectLines(report, {"出題中なので、文字とそのコードは表示しません", "    0010000000000000",
                         "  16 × 16 = 256 ビット = 32 バイト"});
}

TEST(NumbersReport, DigitisedGridAndItsDataAmount)
{
    Bitmap result(289, 297);
    result.fillRect({0, 0, 13, 13}, kBlack);
    CharacterNumbers numbers{"あ", false, {}, gridNumbers(result, 21)};
    std::string report = characterReport(numbers);
    // Cell size is 290 ÷ 21 = 13, floored, and 290 ÷ 13 = 22.3 gives 22 cells a side, more than N.
    // A cell is 169 pixels, and 84 or more non-white pixels make it 1, so the black 13 × 13 corner
    // gives a leading 1. 22 × 22 = 484 bits round up to 61 bytes.
    expectLines(report, {"デジタル化  N = 21", "  標本化：文字の 290 × 290 画素をマス目に区切る",
                         "    1 マスの大きさ  290 ÷ 21 = 13 画素（切り捨て）", "    1 辺のマスの数  290 ÷ 13 = 22 個",
                         "    N = 21 ですが、マスは 22 × 22 個並びます", "  量子化：マスごとに 0 か 1 にする",
                         "    1 マス 13 × 13 = 169 画素", "    白でない画素が 84 個以上のマス → 1（黒）",
                         "    それより少ないマス → 0（白）", "  符号化：マスの 0 と 1 を 1 行ずつ並べる",
                         "    1000000000000000000000", "  データ量  22 × 22 = 484 ビット → 61 バイト（端数は切り上げ）"});

    // N = 10 gives 290 ÷ 10 = 29 and 290 ÷ 29 = 10, equal to N, so the line noting extra cells is
    // absent.
    numbers.grid = gridNumbers(result, 10);
    report = characterReport(numbers);
    expectLines(report, {"  データ量  10 × 10 = 100 ビット → 13 バイト（端数は切り上げ）"});
    EXPECT_FALSE(mentions(report, "ですが"));

    // N = 50 gives cells of 5 and 290 ÷ 5 = 58 a side, over 32, so the bit rows are left out;
    // 3,364 / 8 = 420.5 rounds up to 421.
    numbers.grid = gridNumbers(result, 50);
    expectLines(characterReport(numbers), {"    （1 辺が 32 マスより多いので、0 と 1 の並びは省略します）",
                                           "  データ量  58 × 58 = 3,364 ビット → 421 バイト（端数は切り上げ）"});
}

TEST(NumbersReport, PictureInEachMode)
{
    PictureNumbers numbers;
    expectLines(pictureReport(numbers), {"画像の拡大・調整", "画像が開かれていません", "モード  拡大"});

    numbers.pictureSize = PictureSize{640, 480};
    numbers.lastClick = ColorAtPoint{12, 34, rgbColor(250, 120, 25)};
    // 640 × 480 = 307,200 pixels, × 24 = 7,372,800 bits, / 8 = 921,600 bytes, which runs through
    // the same KB/MB text as dataAmountText.
    expectLines(pictureReport(numbers), {"画像の大きさ  640 × 480 = 307,200 画素",
                                         "  307,200 画素 × 24 ビット = 7,372,800 ビット",
                                         "  921,600 バイト ＝ 900.00 KB ＝ 0.88 MB（1KB = 1024バイト）",
                                         "右の画面でクリックした場所  x = 12, y = 34", "  #FA7819"});
    numbers.mode = PictureMode::Dragging;
    expectLines(pictureReport(numbers), {"モード  拡大（ドラッグ中）"});

    numbers.mode = PictureMode::Mosaic;
    numbers.mosaicCellsAsked = 10;
    // Mosaic cells split the visible 405-pixel square: 405 ÷ 10 = 40, and 405 ÷ 40 = 10 cells of
    // 24 bits make 2,400 bits, or 300 bytes.
    expectLines(pictureReport(numbers), {"モード  解像度",
                                         "  標本化：見えている 405 × 405 画素をマス目に区切り、マスごとに平均の色にする",
                                         "    N = 10", "    1 マスの大きさ  405 ÷ 10 = 40 画素（切り捨て）",
                                         "  データ量（1 マス 24 ビット）  10 × 10 × 24 = 2,400 ビット",
                                         "  300 バイト ＝ 0.29 KB（1KB = 1024バイト）"});
    numbers.mode = PictureMode::Question;
    numbers.mosaicCellsAsked = 24;
    // N = 24 gives cells of 405 ÷ 24 = 16, and 405 ÷ 16 = 25 cells a side, so the data amount uses
    // 25 × 25.
    expectLines(pictureReport(numbers), {"モード  解像度（出題中）", "    N = 24 ですが、マスは 25 × 25 個並びます",
                                         "  データ量（1 マス 24 ビット）  25 × 25 × 24 = 15,000 ビット"});

    numbers.mode = PictureMode::Levels;
    expectLines(pictureReport(numbers), {"  一覧から階調を選ぶと、そのデータ量を表示します"});
    numbers.levelsItem = 0;
    // Item i means 2^(i+1) levels, i + 1 bits per channel and 3(i + 1) bits per pixel. Amounts are
    // for 405 × 405 = 164,025 pixels: at 3 bits, 492,075 bits round up to 61,510 bytes.
    expectLines(pictureReport(numbers),
                {"  量子化：赤・緑・青をそれぞれ 2 段階にする", "    2 階調（2 = 2 の 1 乗）", "    赤・緑・青 それぞれ 1 ビット",
                 "    1 画素 1 × 3 = 3 ビット → 2 の 3 乗 = 8 色",
                 "    2 階調     3 ビット    492,075 ビット  →   61,510 バイト",
                 "    256 階調  24 ビット  3,936,600 ビット  →  492,075 バイト", "  24 ビットのときの 12.50 %（3 ÷ 24）"});
    numbers.levelsItem = 1;
    expectLines(pictureReport(numbers), {"    4 階調（4 = 2 の 2 乗）", "    赤・緑・青 それぞれ 2 ビット",
                                         "    1 画素 2 × 3 = 6 ビット → 2 の 6 乗 = 64 色"});
    numbers.levelsItem = 4;
    expectLines(pictureReport(numbers), {"    32 階調（32 = 2 の 5 乗）", "  24 ビットのときの 62.50 %（15 ÷ 24）"});
    numbers.levelsItem = 7;
    expectLines(pictureReport(numbers), {"    1 画素 8 × 3 = 24 ビット → 2 の 24 乗 = 16,777,216 色"});

    numbers.mode = PictureMode::Tint;
    // Each tint item moves a channel n/10 of the way to 255 for +n and to 0 for −n; 0 leaves it as
    // it is.
    numbers.tint = {tintItemIndex("+3"), tintItemIndex("0"), tintItemIndex("-10")};
    expectLines(pictureReport(numbers), {"モード  色合い", "  赤   +3  255 に向けて 3/10 近づける", "  緑    0  そのまま",
                                         "  青  -10  0 に向けて 10/10 近づける"});
}

TEST(NumbersReport, IconCellAndWhereSavingPutsIt)
{
    IconNumbers numbers;
    // With no cell there is only the file's layout, 766 bytes in total.
    expectLines(iconReport(numbers), {"アイコンの編集", "「保存」で書くファイル（766 バイト）", "  合計                         766"});

    numbers.cell = IconCellNumbers{5, 3, 0x0000FF, true};
    // Rows are stored bottom first, so row 3 is 31 − 3 = 28. Colour nibbles take 16 bytes a row
    // from 126, two columns a byte, and odd column 5 uses the low nibble of byte 2. Mask bits take
    // 4 bytes a row from 638, so column 5 is bit 6 of byte 0.
    expectLines(iconReport(numbers), {"マウスの下のマス  列 5、行 3", "  #FF0000", "  色の表の番号  9 = 1001（2進数 4 ビット）",
                                      "    126 + 16 × 28 + 2 = 576 の下位 4 ビット  1001",
                                      "    638 + 4 × 28 + 0 = 750 の左から 6 番目のビット  0"});

    numbers.cell = IconCellNumbers{30, 0, 0x0000FE, false};
    // 0x0000FE is not among the 16 colours, so the nearest one is named. Even column 30 uses the
    // high nibble of byte 15 and bit 7 of mask byte 3.
    expectLines(iconReport(numbers), {"最後に塗ったマス  列 30、行 0",
                                      "  16 色にない色なので、保存するといちばん近い #FF0000（色の表の番号 9 = 1001）になります",
                                      "    126 + 16 × 31 + 15 = 637 の上位 4 ビット  1001",
                                      "    638 + 4 × 31 + 3 = 765 の左から 7 番目のビット  0"});

    numbers.cell = IconCellNumbers{0, 31, 0x123456, true};
    numbers.transparentColor = 0x123456;
    const std::string transparent = iconReport(numbers);
    // A colour equal to the bottom-left cell's becomes transparent: index 0000, mask bit 1, and no
    // nearest colour is named.
    expectLines(transparent, {"  左下のマスと同じ色なので、保存すると透明になります",
                              "    126 + 16 × 0 + 0 = 126 の上位 4 ビット  0000",
                              "    638 + 4 × 0 + 0 = 638 の左から 1 番目のビット  1"});
    EXPECT_FALSE(mentions(transparent, "いちばん近い"));
}
