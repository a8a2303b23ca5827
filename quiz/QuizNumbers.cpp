/*
 * Builds the text of the quiz's numbers window: always the mixed colour, and once an answer is
 * held, a section that traces it from the correct colour through the difference table, the sum of
 * squares and the distance to the score. The heading and the closing score line both switch on the
 * question kind, so an answer given with no question pending shows the working but no score.
 */
#include "quiz/QuizNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/NumberText.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "quiz/QuizScore.h"

#include <array>

namespace {
// A negative difference in brackets, so its square reads as the square of the whole number.
std::string squared(int d)
{
    std::string base = std::to_string(d);
    // Example: −5 gives "(-5)²" rather than "-5²", which would read as −(5²).
    if (d < 0) base = '(' + base + ')';
    return base + "²";
}

std::vector<std::string> amountsRow(const char* name, const std::array<int, 3>& amounts)
{
    return {name, std::to_string(amounts[0]), std::to_string(amounts[1]), std::to_string(amounts[2])};
}

void reportAnswer(ReportText& report, const QuizAnswer& answer)
{
    const QuizDistance& d = answer.distance;
    switch (answer.kind) {
    case QuestionKind::None: report.line("正解（出題中の問題はありません）"); break;
    case QuestionKind::Numbered: report.line("正解と得点（問題 " + std::to_string(answer.scoredQuestion) + "）"); break;
    case QuestionKind::Free: report.line("正解と得点（自由問題）"); break;
    }
    // The correct colour is rebuilt from the three amounts for colorLines.
    const auto& [red, green, blue] = answer.correctAmounts;
    report.line("正解の色");
    report.lines(colorLines(rgbColor(red, green, blue)), "  ");
    report.sectionBreak();

    using Align = TextTable::Align;
    // The row names sit left in the first column; the amounts are right-aligned so their digits
    // line up.
    TextTable differences({Align::Left, Align::Right, Align::Right, Align::Right});
    differences.addRow({"", "赤", "緑", "青"});
    differences.addRow(amountsRow("正解", answer.correctAmounts));
    differences.addRow(amountsRow("答えた量", answer.mixedAmounts));
    differences.addRow(amountsRow("差", {d.dRed, d.dGreen, d.dBlue}));
    report.line("差（正解 − 答えた量）");
    report.lines(differences.lines(), "  ");
    // Example: differences 3, −4, 0 give "3² + (-4)² + 0² = 25".
    report.line("2乗の和  " + squared(d.dRed) + " + " + squared(d.dGreen) + " + " + squared(d.dBlue) + " = " +
                groupedNumber(d.sumOfSquares));
    report.line("距離  √" + groupedNumber(d.sumOfSquares) + " = " + twoDecimals(d.distance));

    switch (answer.kind) {
    case QuestionKind::None: report.line("出題中の問題がなかったので、得点はつきません"); break;
    case QuestionKind::Numbered:
        report.line("得点  " + std::to_string(d.score) + "（最高 " + std::to_string(kBestScore) + "）");
        break;
    case QuestionKind::Free:
        // freeScore is dereferenced only here, as answerQuiz sets it only for Free answers.
        // Example: score 13 gives 104, held to 100.
        report.line("得点  " + std::to_string(d.score) + " → 自由問題の得点 " + std::to_string(*answer.freeScore) +
                    "（" + std::to_string(kFreeScoreFactor) + " 倍、最高 " + std::to_string(kBestFreeScore) + "）");
        break;
    }
}
}  // namespace

std::string quizReport(const QuizNumbers& numbers)
{
    ReportText report;
    report.line("色の合成クイズ");
    report.line("混ぜた色");
    report.lines(colorLines(numbers.mixed), "  ");
    if (numbers.answer) {
        report.sectionBreak();
        reportAnswer(report, *numbers.answer);
    }
    return report.text();
}
