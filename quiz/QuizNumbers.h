#pragma once
#include "platform/ColorValue.h"
#include "quiz/QuizAnswer.h"

#include <optional>
#include <string>

// What the colour mixing quiz shows, as its numbers window reports it.

struct QuizNumbers {
    ColorValue mixed = kWhite;  // the pupil's mix now
    // Given by "正解と得点" and dropped when the next question is set: until then the target's
    // amounts must not appear.
    std::optional<QuizAnswer> answer;
};

// The pupil's mixed colour; after an answer, the target colour too, the three differences, the
// distance with two decimals and the score it gave.
std::string quizReport(const QuizNumbers& numbers);
