#pragma once
#include "quiz/QuestionColorSet.h"

#include <array>
#include <cstdint>
#include <string>

// The score of an answer from the differences between the correct and the mixed amounts:
// (210 − √(dRed² + dGreen² + dBlue²)) × 0.0625 in floating point, truncated toward zero, so
// kBestScore (13) for a match down to −14 for black against white.
constexpr double kScoreDistanceLimit = 210;  // the distance that scores 0
constexpr double kScorePerDistance = 0.0625;
constexpr int kBestScore = static_cast<int>(kScoreDistanceLimit * kScorePerDistance);
int quizScore(int dRed, int dGreen, int dBlue);

// A free question's score: kFreeScoreFactor times the score, at most kBestFreeScore.
constexpr int kFreeScoreFactor = 8;
constexpr int kBestFreeScore = 100;
int freeQuestionScore(int score);

// The total of the eight score boxes, each read as a decimal number; a box that is empty or
// holds no number counts 0.
std::int64_t scoreTotal(const std::array<std::string, kQuestionCount>& scoreBoxes);
