#pragma once
#include "quiz/QuestionColorSet.h"
#include "platform/ColorValue.h"
#include "quiz/QuizDistance.h"

#include <array>
#include <optional>

// The question the quiz has pending, currentQuestion: none, one of the numbered questions
// 1 … kQuestionCount, or a free one.
constexpr int kNoQuestion = 0;
constexpr int kFreeQuestion = 100;

// The kind of that question.
enum class QuestionKind { None, Numbered, Free };
QuestionKind questionKind(int currentQuestion);

// What "正解と得点" shows: the correct amounts, read from the question picture's colour, the
// distance of the pupil's mix from them and its score, with the box it goes to by the question
// pending. The quiz's numbers read the same answer.
struct QuizAnswer {
    std::array<int, 3> correctAmounts;  // red, green, blue
    std::array<int, 3> mixedAmounts;    // the pupil's, at the moment of the answer
    QuizDistance distance;              // correct − mixed, and the score (quizDistance)
    QuestionKind kind;                  // of the question pending at the answer
    int scoredQuestion;                 // Numbered: its box gets the score, its button is disabled; else 0
    std::optional<int> freeScore;       // Free: the free question's score (freeQuestionScore)
};

QuizAnswer answerQuiz(ColorValue questionColor, const std::array<int, 3>& mixedAmounts, int currentQuestion);
