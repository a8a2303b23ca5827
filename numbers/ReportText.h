#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lines of one report, joined with '\n' at the end. Blank lines part its sections.
class ReportText {
public:
    void line(std::string text) { lines_.push_back(std::move(text)); }
    void lines(const std::vector<std::string>& texts, std::string_view indent = "");
    // A blank line before the next section; none at the very start or twice in a row.
    void sectionBreak();
    std::string text() const;

private:
    std::vector<std::string> lines_;
};
