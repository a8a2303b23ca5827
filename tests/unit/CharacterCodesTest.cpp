/*
 * Checks the character-code helpers: decoding UTF-8 into code points, ill-formed bytes read as
 * U+FFFD, code point names, UTF-8 bytes in hex, Shift_JIS encoding through a named conversion,
 * kuten numbers from two-byte Shift_JIS codes, and the lines shown for one character, including
 * the extra lines for characters only Windows' CP932 has.
 */
#include "numbers/CharacterCodes.h"
#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using Outcome = ShiftJisCode::Outcome;
// Every ill-formed sequence below is expected to decode to this code point.
constexpr char32_t kFFFD = kReplacementCharacter;
}  // namespace

TEST(CharacterCodes, WorkedCharacters)
{
    struct Case {
        const char* text;
        char32_t codePoint;
        const char* name;
        const char* utf8;
        const char* shiftJis;  // nullptr: not in Shift_JIS
        std::optional<JisKuten> kuten;
    };
    // ASCII and half-width katakana are single Shift_JIS bytes, so they have no kuten. The last
    // three characters are not in Shift_JIS.
    const Case cases[] = {
        {"A", 0x41, "U+0041", "41", "41", std::nullopt},
        {"あ", 0x3042, "U+3042", "E3 81 82", "82 A0", JisKuten{4, 2}},
        {"漢", 0x6F22, "U+6F22", "E6 BC A2", "8A BF", JisKuten{20, 33}},
        {"亜", 0x4E9C, "U+4E9C", "E4 BA 9C", "88 9F", JisKuten{16, 1}},
        {"　", 0x3000, "U+3000", "E3 80 80", "81 40", JisKuten{1, 1}},
        {"ｱ", 0xFF71, "U+FF71", "EF BD B1", "B1", std::nullopt},
        {"é", 0xE9, "U+00E9", "C3 A9", nullptr, std::nullopt},
        {"€", 0x20AC, "U+20AC", "E2 82 AC", nullptr, std::nullopt},
        {"𠮷", 0x20BB7, "U+20BB7", "F0 A0 AE B7", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text is exactly one character, so decoding must give one code point before the
        // other checks mean anything.
        ASSERT_EQ(codePoints(c.text), std::vector<char32_t>{c.codePoint});
        EXPECT_EQ(codePointName(c.codePoint), c.name);
        EXPECT_EQ(hexBytes(utf8Bytes(c.codePoint)), c.utf8);
        EXPECT_EQ(utf8Text(c.codePoint), c.text);
        const ShiftJisCode shiftJis = shiftJisCode(c.codePoint);
        if (c.shiftJis == nullptr) {
            EXPECT_EQ(shiftJis.outcome, Outcome::NotInShiftJis);
            continue;
        }
        ASSERT_EQ(shiftJis.outcome, Outcome::Encoded);
        EXPECT_EQ(hexBytes(shiftJis.bytes), c.shiftJis);
        // 82 A0: lead 0x82 holds rows 3 and 4, and a trail at or above 0x9F is in the even row
        // with cell 0xA0 − 0x9F + 1 = 2, giving 4-2.
        EXPECT_EQ(jisKuten(shiftJis.bytes), c.kuten);
    }
}

TEST(CharacterCodes, IllFormedUtf8ReadsAsReplacementCharacters)
{
    struct Case {
        std::string bytes;
        std::vector<char32_t> points;
    };
    // A valid but cut-short beginning gives one U+FFFD. A sequence that can never become valid
    // gives one per byte. A NUL byte is an ordinary character.
    const Case cases[] = {
        {"", {}},
        {"\x80", {kFFFD}},                               // a continuation byte alone
        {"a\xFF" "b", {'a', kFFFD, 'b'}},                // a byte that starts nothing
        {"\xC3", {kFFFD}},                               // cut short at the end
        {"\xE3\x81", {kFFFD}},                           // one replacement for the whole beginning
        {"\xE3\x81" "A", {kFFFD, 'A'}},                  // cut short by the next character
        {"\xF0\x9F\x98", {kFFFD}},
        {"\xC0\xAF", {kFFFD, kFFFD}},                    // overlong
        {"\xE0\x80\xAF", {kFFFD, kFFFD, kFFFD}},         // overlong
        {"\xED\xA0\x80", {kFFFD, kFFFD, kFFFD}},         // a surrogate
        {"\xF4\x90\x80\x80", {kFFFD, kFFFD, kFFFD, kFFFD}},  // above U+10FFFF
        {"\xF5\x80", {kFFFD, kFFFD}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {std::string("\0a", 2), {0, 'a'}},
    };
    // PrintToString prints the bytes with escapes, so a failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(codePoints(c.bytes), c.points) << testing::PrintToString(c.bytes);
    EXPECT_EQ(hexBytes(utf8Bytes(0xD800)), "EF BF BD");  // no scalar value: written as U+FFFD
    EXPECT_EQ(codePointName(0x10FFFF), "U+10FFFF");
}

TEST(CharacterCodes, KutenOfShiftJisBytes)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<JisKuten> kuten;
    };
    // Each lead byte from 0x81 to 0x9F, and again from 0xE0 to 0xEF, holds two rows. Trails 0x40
    // to 0x7E are cells 1 to 63 and 0x80 to 0x9E are cells 64 to 94 of the odd row, since 0x7F is
    // skipped. Trails 0x9F to 0xFC are cells 1 to 94 of the even row. So EA A4 is row 63 + 2 × 10
    // + 1 = 84, cell 0xA4 − 0x9F + 1 = 6. Any other lead or trail, one byte, or none gives no
    // kuten.
    const Case cases[] = {
        {{0x81, 0x40}, JisKuten{1, 1}},   {{0x81, 0x7E}, JisKuten{1, 63}},  {{0x81, 0x80}, JisKuten{1, 64}},
        {{0x81, 0x9E}, JisKuten{1, 94}},  {{0x81, 0x9F}, JisKuten{2, 1}},   {{0x81, 0xFC}, JisKuten{2, 94}},
        {{0x9F, 0xFC}, JisKuten{62, 94}}, {{0xE0, 0x40}, JisKuten{63, 1}},  {{0xEA, 0xA4}, JisKuten{84, 6}},
        {{0xEF, 0xFC}, JisKuten{94, 94}}, {{0x41}, std::nullopt},           {{0xB1}, std::nullopt},
        {{0x81, 0x7F}, std::nullopt},     {{0x81, 0x3F}, std::nullopt},     {{0x81, 0xFD}, std::nullopt},
        {{0xA0, 0x40}, std::nullopt},     {{0xF0, 0x40}, std::nullopt},     {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(jisKuten(c.bytes), c.kuten) << hexBytes(c.bytes);
    // Row and cell are each written with two digits.
    EXPECT_EQ(kutenText({4, 2}), "04-02");
    EXPECT_EQ(kutenText({84, 6}), "84-06");
}

TEST(CharacterCodes, LinesOfOneCharacter)
{
    // The labels are padded so the values line up in one column.
    EXPECT_EQ(characterCodeLines(0x3042), (std::vector<std::string>{
                                              "Unicode          U+3042",
                                              "UTF-8（16進数）  E3 81 82（3 バイト）",
                                              "UTF-8（2進数）   11100011 10000001 10000010",
                                              "Shift_JIS        82 A0",
                                              "区点             04-02",
                                          }));
    // A single-byte character still gets a kuten line, saying it is a one-byte character.
    const std::vector<std::string> ascii = characterCodeLines('A');
    EXPECT_EQ(ascii.at(1), "UTF-8（16進数）  41（1 バイト）");
    EXPECT_EQ(ascii.at(4), "区点             なし（1 バイトの文字）");
    // This one has only four lines, the last saying it is in neither Shift_JIS nor CP932.
    const std::vector<std::string> missing = characterCodeLines(0x20BB7);
    EXPECT_EQ(missing.at(1), "UTF-8（16進数）  F0 A0 AE B7（4 バイト）");
    EXPECT_EQ(missing.back(), "Shift_JISにはありません（Windows の CP932 にもありません）");
    EXPECT_EQ(missing.size(), 4u);
}

// Outside JIS X 0208 but in Windows' Shift_JIS: the textbook's 機種依存文字, with the code Windows
// writes for it.
TEST(CharacterCodes, CharactersOnlyWindowsHasAreNamedMachineDependent)
{
    struct Case {
        char32_t codePoint;
        const char* cp932;
    };
    // Code points rejected by shiftJisCode that CP932 still has, each with its CP932 bytes.
    const Case cases[] = {{0x2460, "87 40"}, {0x3231, "87 8A"}, {0x2162, "87 56"}, {0x2170, "FA 40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(codePointName(c.codePoint));
        EXPECT_EQ(shiftJisCode(c.codePoint).outcome, Outcome::NotInShiftJis);
        const std::vector<std::string> lines = characterCodeLines(c.codePoint);
        // Six lines: the UTF-8 lines, a Shift_JIS line saying the character is outside JIS X 0208,
        // its CP932 code, and a warning.
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[3], "Shift_JIS        なし（JIS X 0208 にない文字）");
        EXPECT_EQ(lines[4], std::string("CP932            ") + c.cp932 + "（Windows の Shift_JIS）");
        EXPECT_EQ(lines[5], "機種依存文字：Windows 以外では別の文字になったり表示されなかったりします");
    }
}

TEST(CharacterCodes, ConversionMissingFromThisComputer)
{
    // The second argument names the conversion target. A name no conversion knows gives
    // ConversionUnavailable rather than NotInShiftJis.
    const char* missingEncoding = "NO-SUCH-ENCODING-FOR-PIXEN";
    EXPECT_EQ(shiftJisCode(0x3042, missingEncoding).outcome, Outcome::ConversionUnavailable);
    const std::vector<std::string> lines = characterCodeLines(0x3042, missingEncoding);
    // The UTF-8 lines still come out; only the Shift_JIS part gives way to a line saying
    // conversion is unavailable.
    EXPECT_EQ(lines.at(1), "UTF-8（16進数）  E3 81 82（3 バイト）");
    EXPECT_EQ(lines.back(), "Shift_JISへの変換はこのPCでは使えません");
}
