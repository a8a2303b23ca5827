/*
 * Tests answerQuiz, which compares a question colour with the three amounts mixed. It returns the
 * correct amounts, the distance with its score, the kind of question, the box the score goes to,
 * and the free-question score when there is one.
 */
#include "quiz/QuizAnswer.h"

#include <gtest/gtest.h>

#include <optional>

// The question R 250, G 120, B 25 answered with the untouched amounts 255, 255, 255: differences
// 5, 135 and 230 from the pupil's side, distance about 266.7, score −3.
TEST(QuizAnswer, ScoreGoesToTheBoxOfTheQuestionPending)
{
    struct Case {
        int currentQuestion;
        QuestionKind kind;
        int scoredQuestion;
        std::optional<int> freeScore;
    };
    // Only 1 to 8 and kFreeQuestion count as questions. 9 and −1 behave like kNoQuestion, with
    // scoredQuestion 0 and no free score.
    const Case cases[] = {
        {1, QuestionKind::Numbered, 1, std::nullopt},  {8, QuestionKind::Numbered, 8, std::nullopt},
        {kFreeQuestion, QuestionKind::Free, 0, -24},   {kNoQuestion, QuestionKind::None, 0, std::nullopt},
        {9, QuestionKind::None, 0, std::nullopt},      {-1, QuestionKind::None, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const QuizAnswer answer = answerQuiz(rgbColor(250, 120, 25), {255, 255, 255}, c.currentQuestion);
        EXPECT_EQ(answer.correctAmounts, (std::array{250, 120, 25})) << c.currentQuestion;
        EXPECT_EQ(answer.distance.score, -3) << c.currentQuestion;
        EXPECT_TRUE(answer.kind == c.kind) << c.currentQuestion;
        EXPECT_EQ(answer.scoredQuestion, c.scoredQuestion) << c.currentQuestion;
        EXPECT_EQ(answer.freeScore, c.freeScore) << c.currentQuestion;
    }
}

TEST(QuizAnswer, AMatchScoresThirteenAndAFreeMatchAHundred)
{
    EXPECT_EQ(answerQuiz(rgbColor(10, 20, 30), {10, 20, 30}, 3).distance.score, 13);
    // A difference of 1 in each amount still counts as a match: S = 3 scores 13, the same as equal
    // colours, and so the free score is 100.
    EXPECT_EQ(answerQuiz(rgbColor(10, 20, 30), {11, 21, 31}, kFreeQuestion).freeScore, 100);
    EXPECT_EQ(answerQuiz(kBlack, {255, 255, 255}, kFreeQuestion).freeScore, -112);
}
