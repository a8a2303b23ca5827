#pragma once
#include "platform/ColorValue.h"

// How far the pupil's mix lies from the target, and the score that gives.
struct QuizDistance {
    int dRed = 0;  // correct amount − the pupil's amount, as the quiz takes them
    int dGreen = 0;
    int dBlue = 0;
    int sumOfSquares = 0;  // dRed² + dGreen² + dBlue²
    double distance = 0;   // √sumOfSquares
    int score = 0;         // quizScore of the differences
};

QuizDistance quizDistance(ColorValue target, ColorValue mixed);
