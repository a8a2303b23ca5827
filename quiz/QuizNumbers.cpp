#include "quiz/QuizNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/NumberText.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "quiz/QuizDistance.h"
#include "quiz/QuizScore.h"

#include <array>

namespace {
// A negative difference in brackets, so its square reads as the square of the whole number.
std::string squared(int d)
{
    std::string base = std::to_string(d);
    if (d < 0) base = '(' + base + ')';
    return base + "²";
}

std::array<std::string, 3> amounts(ColorValue color)
{
    return {std::to_string(redOf(color)), std::to_string(greenOf(color)), std::to_string(blueOf(color))};
}

void reportAnswer(ReportText& report, const QuizAnswerNumbers& answer)
{
    const QuizDistance d = quizDistance(answer.target, answer.mixed);
    if (answer.question == kFreeQuestion)
        report.line("正解と得点（自由問題）");
    else if (answer.question >= 1 && answer.question <= 8)
        report.line("正解と得点（問題 " + std::to_string(answer.question) + "）");
    else
        report.line("正解（出題中の問題はありません）");
    report.line("正解の色");
    report.lines(colorLines(answer.target), "  ");
    report.sectionBreak();

    using Align = TextTable::Align;
    TextTable differences({Align::Left, Align::Right, Align::Right, Align::Right});
    differences.addRow({"", "赤", "緑", "青"});
    const auto [targetRed, targetGreen, targetBlue] = amounts(answer.target);
    const auto [mixedRed, mixedGreen, mixedBlue] = amounts(answer.mixed);
    differences.addRow({"正解", targetRed, targetGreen, targetBlue});
    differences.addRow({"答えた量", mixedRed, mixedGreen, mixedBlue});
    differences.addRow({"差", std::to_string(d.dRed), std::to_string(d.dGreen), std::to_string(d.dBlue)});
    report.line("差（正解 − 答えた量）");
    report.lines(differences.lines(), "  ");
    report.line("2乗の和  " + squared(d.dRed) + " + " + squared(d.dGreen) + " + " + squared(d.dBlue) + " = " +
                groupedNumber(d.sumOfSquares));
    report.line("距離  √" + groupedNumber(d.sumOfSquares) + " = " + twoDecimals(d.distance));

    if (answer.question == kFreeQuestion)
        report.line("得点  " + std::to_string(d.score) + " → 自由問題の得点 " +
                    std::to_string(freeQuestionScore(d.score)) + "（8 倍、最高 100）");
    else if (answer.question >= 1 && answer.question <= 8)
        report.line("得点  " + std::to_string(d.score) + "（最高 13）");
    else
        report.line("出題中の問題がなかったので、得点はつきません");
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
