#include "quiz/QuizScore.h"

#include "platform/IntegerText.h"

#include <algorithm>
#include <cmath>

int quizScore(int dRed, int dGreen, int dBlue)
{
    // The squares are summed in double: exact for every difference of amounts, and free of
    // overflow for any int.
    const double sumOfSquares = static_cast<double>(dRed) * dRed + static_cast<double>(dGreen) * dGreen +
                                static_cast<double>(dBlue) * dBlue;
    return static_cast<int>((kScoreDistanceLimit - std::sqrt(sumOfSquares)) * kScorePerDistance);
}

int freeQuestionScore(int score) { return std::min(score * kFreeScoreFactor, kBestFreeScore); }

std::int64_t scoreTotal(const std::array<std::string, kQuestionCount>& scoreBoxes)
{
    std::int64_t total = 0;
    // A box that is not a whole decimal number counts 0.
    for (const std::string& box : scoreBoxes) total += integerOrZero(box);
    return total;
}
