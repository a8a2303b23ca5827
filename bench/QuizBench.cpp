#include "bench/RatioRow.h"
#include "quiz/ColorBars.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"
#include "tests/widget/FormControls.h"

#include <QToolButton>

#include <map>

namespace {
constexpr std::size_t kQuestionPicture = 225 * 225;
constexpr std::size_t kSquare = 73 * 73;
constexpr std::size_t kQuizBar = kQuizBarWidth * kQuizBarHeight;
constexpr std::size_t kSettingsSwatch = 57 * 57;
constexpr std::size_t kSettingsBar = kSettingsBarWidth * kSettingsBarHeight;

// One click on an up-down's arrow, up to the top and back down, through to the redraw its
// box's change runs.
void stepAmount(UpDown* upDown)
{
    static std::map<UpDown*, bool> goesUp;
    bool& up = goesUp.try_emplace(upDown, true).first->second;
    if (upDown->position() == upDown->maximum()) up = false;
    if (upDown->position() == upDown->minimum()) up = true;
    (up ? upDown->upButton() : upDown->downButton())->click();
}

// Each row counts the pixels the handler draws, every area once; the windows stay hidden, so
// the rows time the handlers, not the screen. Once a row has run, a question finds the amounts
// at 255 and an answer finds the same correct amounts in their boxes, so neither runs the
// redraws that a change of those boxes would add. The button's signal and the box's new text
// cost more than the fills, most of all beside the settings window's few thousand pixels.
const bool registered[] = {
    // The pupil's square, the mixed colour and the bar of one primary.
    addPixelRow({"QuizAmountStep", "copying the same pixels", 15}, kSquare + kQuestionPicture + kQuizBar,
                [] { stepAmount(FormControls(ColorForm).upDown("UpDown1")); }),
    // The question picture and, for each primary, the correct square and bar whitened.
    addPixelRow({"QuizQuestion", "copying the same pixels", 15}, kQuestionPicture + 3 * (kSquare + kQuizBar),
                [] {
                    // An answered question's button is disabled and would draw nothing.
                    if (!FormControls(ColorForm).button("Button3")->isEnabled()) qFatal("question 1 has been answered");
                    FormControls(ColorForm).button("Button3")->click();
                }),
    // For each primary, the correct square and bar.
    addPixelRow({"QuizAnswer", "copying the same pixels", 15}, 3 * (kSquare + kQuizBar),
                [] { FormControls(ColorForm).button("Button2")->click(); }),
    // The bar of one primary and the preview of the mixed colour.
    addPixelRow({"SettingsAmountStep", "copying the same pixels", 35}, kSettingsBar + kSettingsSwatch,
                [] { stepAmount(FormControls(ColorSetteiForm).upDown("UpDown1")); }),
};
}  // namespace
