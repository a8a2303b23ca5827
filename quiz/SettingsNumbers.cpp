/*
 * Builds the text of the settings numbers window: a prompt while no valid entry is selected,
 * otherwise the entry's colour and the number Mondai.col stores for it.
 */
#include "quiz/SettingsNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/ReportText.h"
#include "quiz/QuestionColorSet.h"

std::string settingsReport(const SettingsNumbers& numbers)
{
    ReportText report;
    report.line("問題カラーの設定");
    // Entry 0, or any number outside the list, shows only the prompt.
    if (numbers.entry < 1 || numbers.entry > kQuestionCount) {
        report.line("番号を選ぶと、その色を表示します");
        return report.text();
    }
    // The colour is masked once, so the three amounts and the number shown all come from the same
    // value.
    const ColorValue color = numbers.color & kColorMask;
    report.line("問題 " + std::to_string(numbers.entry) + " の色");
    report.lines(colorLines(color), "  ");
    report.sectionBreak();
    report.line("「ＯＫ」で Mondai.col に書く数");
    // Example: red 25, green 251, blue 200 give 25 + 256 × 251 + 65536 × 200 = 13171481.
    report.line("  " + std::to_string(redOf(color)) + " + 256 × " + std::to_string(greenOf(color)) + " + 65536 × " +
                std::to_string(blueOf(color)) + " = " + std::to_string(color));
    report.line("  ファイルの中では「" + std::to_string(color) + "l」");
    return report.text();
}
