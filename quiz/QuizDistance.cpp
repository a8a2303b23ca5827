#include "quiz/QuizDistance.h"

#include "quiz/QuizScore.h"

#include <cmath>

QuizDistance quizDistance(ColorValue target, ColorValue mixed)
{
    QuizDistance d;
    d.dRed = redOf(target) - redOf(mixed);
    d.dGreen = greenOf(target) - greenOf(mixed);
    d.dBlue = blueOf(target) - blueOf(mixed);
    d.sumOfSquares = d.dRed * d.dRed + d.dGreen * d.dGreen + d.dBlue * d.dBlue;
    d.distance = std::sqrt(static_cast<double>(d.sumOfSquares));
    d.score = quizScore(d.dRed, d.dGreen, d.dBlue);
    return d;
}
