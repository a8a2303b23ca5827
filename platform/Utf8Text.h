#pragma once
#include <string_view>
#include <vector>

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads one code point of UTF-8 text at pos and moves pos past it. Each ill-formed part (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a value above
// U+10FFFF) reads as one U+FFFD for each of its longest beginnings that could have been valid,
// as text editors read it: the byte that breaks a sequence starts the next one, so no valid
// character is swallowed. pos must lie before the end of the text.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

// All the code points of a UTF-8 text, read as nextCodePoint reads them.
std::vector<char32_t> codePoints(std::string_view utf8);
