/*
 * Works out the three differences, their squared sum, its square root and the score from the
 * correct and mixed amounts.
 */
#include "quiz/QuizDistance.h"

#include "quiz/QuizScore.h"

#include <cmath>

QuizDistance quizDistance(const std::array<int, 3>& correctAmounts, const std::array<int, 3>& mixedAmounts)
{
    QuizDistance d;
    d.dRed = correctAmounts[0] - mixedAmounts[0];
    d.dGreen = correctAmounts[1] - mixedAmounts[1];
    d.dBlue = correctAmounts[2] - mixedAmounts[2];
    // For amounts 0 … 255 each square is at most 65025, so the int sum stays small; differences 3,
    // −4, 0 give 25 and distance 5.
    d.sumOfSquares = d.dRed * d.dRed + d.dGreen * d.dGreen + d.dBlue * d.dBlue;
    d.distance = std::sqrt(static_cast<double>(d.sumOfSquares));
    d.score = quizScore(d.dRed, d.dGreen, d.dBlue);
    return d;
}
