#pragma once
#include <array>

// How far the pupil's mix lies from the correct colour, and the score that gives: worked out once
// when the answer is given, and read both by the quiz and by its numbers.
struct QuizDistance {
    int dRed = 0;  // correct amount − the pupil's amount
    int dGreen = 0;
    int dBlue = 0;
    int sumOfSquares = 0;  // dRed² + dGreen² + dBlue²
    double distance = 0;   // √sumOfSquares
    int score = 0;         // quizScore of the differences
};

// Amounts 0 … 255, red, green and blue.
QuizDistance quizDistance(const std::array<int, 3>& correctAmounts, const std::array<int, 3>& mixedAmounts);
