#pragma once
#include "platform/ColorValue.h"

#include <array>
#include <optional>

// The question the quiz has pending: none, one of the numbered questions 1 … 8, or a free one.
constexpr int kNoQuestion = 0;
constexpr int kFreeQuestion = 100;

// What "正解と得点" shows: the correct amounts, read from the question picture's colour, and the
// score of the pupil's mix, with the box it goes to by the question pending.
struct QuizAnswer {
    std::array<int, 3> correctAmounts;  // red, green, blue
    int score;                          // of the differences correct − mixed (quizScore)
    int scoredQuestion;                 // 1 … 8: its box gets the score, its button is disabled; else 0
    std::optional<int> freeScore;       // a free question's score (freeQuestionScore)
};

QuizAnswer answerQuiz(ColorValue questionColor, const std::array<int, 3>& mixedAmounts, int currentQuestion);
