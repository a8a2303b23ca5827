#include "numbers/ReportText.h"

void ReportText::lines(const std::vector<std::string>& texts, std::string_view indent)
{
    for (const std::string& text : texts) lines_.push_back(text.empty() ? text : std::string(indent) + text);
}

void ReportText::sectionBreak()
{
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
}

std::string ReportText::text() const
{
    // A section break asked for at the end leaves no blank last line.
    const std::size_t count = !lines_.empty() && lines_.back().empty() ? lines_.size() - 1 : lines_.size();
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) joined += '\n';
        joined += lines_[i];
    }
    return joined;
}
