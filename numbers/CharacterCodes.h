#pragma once
#include "platform/Utf8Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The codes of the characters a pupil types: Unicode code points, their UTF-8 bytes, and their
// Shift_JIS bytes and JIS 区点 as the C library's iconv converts them.

// "U+" and at least four upper-case hexadecimal digits: "U+3042", "U+20BB7".
std::string codePointName(char32_t codePoint);

// The UTF-8 bytes of a code point; one that is no Unicode scalar value gives those of U+FFFD.
std::vector<std::uint8_t> utf8Bytes(char32_t codePoint);

// The UTF-8 text of one code point, for showing the character itself.
std::string utf8Text(char32_t codePoint);

// Strict Shift_JIS: ASCII, half-width katakana and the two-byte characters of JIS X 0208.
inline constexpr const char* kShiftJisEncoding = "SHIFT_JIS";
// Windows' Shift_JIS (CP932), which adds NEC's and IBM's characters (①, ㈱, Ⅲ …): outside JIS
// X 0208 they are the textbook's 機種依存文字, shown differently or not at all elsewhere.
inline constexpr const char* kWindowsShiftJisEncoding = "CP932";

struct ShiftJisCode {
    enum class Outcome {
        Encoded,                // bytes holds the one or two bytes
        NotInShiftJis,          // the character has no Shift_JIS code
        ConversionUnavailable,  // this computer's iconv cannot convert to the encoding at all
    };
    Outcome outcome = Outcome::NotInShiftJis;
    std::vector<std::uint8_t> bytes;
};

// The Shift_JIS code of a code point through iconv. The encoding's name is a parameter so that
// a test can ask for one that iconv lacks.
ShiftJisCode shiftJisCode(char32_t codePoint, const char* encoding = kShiftJisEncoding);

// The row (区, 1 … 94) and cell (点, 1 … 94) of a two-byte JIS X 0208 character.
struct JisKuten {
    int ku = 0;
    int ten = 0;
    bool operator==(const JisKuten&) const = default;
};

// The 区点 of two Shift_JIS bytes; none for one byte (ASCII, half-width katakana) or for bytes
// outside JIS X 0208's rows.
std::optional<JisKuten> jisKuten(const std::vector<std::uint8_t>& shiftJisBytes);

// "04-02": ku and ten with two digits each.
std::string kutenText(JisKuten kuten);

// The lines that show one character's codes: its code point, UTF-8 in hexadecimal and binary
// with the byte count, Shift_JIS and 区点, labels and values in columns. A character outside
// Shift_JIS that Windows' CP932 has is named a 機種依存文字 with its CP932 code.
std::vector<std::string> characterCodeLines(char32_t codePoint, const char* encoding = kShiftJisEncoding);
