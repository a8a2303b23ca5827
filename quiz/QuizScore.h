#pragma once
#include <array>
#include <cstdint>
#include <string>

// The score of an answer from the differences between the correct and the mixed amounts:
// (210 − √(dRed² + dGreen² + dBlue²)) × 0.0625 in floating point, truncated toward zero, so
// 13 for a match down to −14 for black against white.
int quizScore(int dRed, int dGreen, int dBlue);

// A free question's score: eight times the score, at most 100.
int freeQuestionScore(int score);

// The total of the eight score boxes, each read as a decimal number; a box that is empty or
// holds no number counts 0.
std::int64_t scoreTotal(const std::array<std::string, 8>& scoreBoxes);
