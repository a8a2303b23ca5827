#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The mixing quiz's numbered questions, each with a target colour of its own.
inline constexpr int kQuestionCount = 8;

// The eight target colours of the mixing quiz, entry 1 first (index 0). Each entry normally
// holds a colour value 0x00BBGGRR; a hand-edited file can store any 32-bit number.
struct QuestionColorSet {
    std::array<std::int32_t, kQuestionCount> entries;

    static QuestionColorSet builtIn();
    std::int32_t entry(int number) const { return entries.at(number - 1); }
    void setEntry(int number, std::int32_t value) { entries.at(number - 1) = value; }
    bool operator==(const QuestionColorSet&) const = default;
};

// Reads the text of Mondai.col over the set: eight items "<decimal>l", any white space before
// each number and between items. Each number is stored as soon as it is read; reading stops
// at the first item that does not fit, and the entries not reached keep their values.
// A number beyond 32 bits counts as unreadable.
void parseQuestionColors(std::string_view text, QuestionColorSet& set);

// The written form: "1669370l 16082070l ... 8388608l", single spaces, no line end.
std::string formatQuestionColors(const QuestionColorSet& set);
