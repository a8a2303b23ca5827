/*
 * Parses and formats the question colour items. ItemReader walks the text with one position,
 * skipping white space, matching single characters and reading signed decimal numbers.
 * parseQuestionColors drives it over the entries in order, and formatQuestionColors writes the
 * form it reads.
 */
#include "quiz/QuestionColorSet.h"

#include <limits>
#include <optional>

QuestionColorSet QuestionColorSet::builtIn()
{
    return {{1669370, 16082070, 13171737, 8421504, 1372410, 8388736, 16711935, 8388608}};
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    void skipSpace()
    {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }

    bool take(char expected)
    {
        if (pos_ >= text_.size() || text_[pos_] != expected) return false;
        ++pos_;
        return true;
    }

    // A signed decimal integer after optional white space; nothing when no digit follows or
    // the number leaves the 32-bit range.
    std::optional<std::int32_t> readNumber()
    {
        skipSpace();
        bool negative = false;
        // A sign is taken even with no digit after it; pos has then moved on, but the caller stops
        // reading anyway.
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) negative = text_[pos_++] == '-';
        const std::size_t firstDigit = pos_;
        std::int64_t magnitude = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            magnitude = magnitude * 10 + (text_[pos_++] - '0');
            // The bound is 2^31, the largest magnitude that fits once negated, so -2147483648 is
            // accepted while 2147483648 is refused below. The early check also keeps a long run of
            // digits from overflowing 64 bits.
            if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
        }
        if (pos_ == firstDigit) return std::nullopt;
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};
}  // namespace

void parseQuestionColors(std::string_view text, QuestionColorSet& set)
{
    ItemReader reader(text);
    for (std::int32_t& entry : set.entries) {
        const std::optional<std::int32_t> number = reader.readNumber();
        if (!number) return;
        entry = *number;
        // The 'l' must follow the number directly: "5 l" stores 5, then stops the reading.
        if (!reader.take('l')) return;
        reader.skipSpace();
    }
}

std::string formatQuestionColors(const QuestionColorSet& set)
{
    std::string text;
    for (std::int32_t entry : set.entries) {
        if (!text.empty()) text += ' ';
        text += std::to_string(entry);
        text += 'l';
    }
    return text;
}
