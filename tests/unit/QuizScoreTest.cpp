#include "quiz/QuizScore.h"

#include <gtest/gtest.h>

TEST(QuizScore, ScoreAndFreeScoreByDistance)
{
    struct Case {
        int dRed, dGreen, dBlue;
        int score, freeScore;
    };
    const Case cases[] = {
        {0, 0, 0, 13, 100},             // equal colours
        {1, -1, 1, 13, 100},            // S = 3
        {2, 0, 0, 13, 100},             // d = 2
        {2, 1, 0, 12, 96},              // S = 5
        {-2, 2, -2, 12, 96},            // S = 12
        {18, 0, 0, 12, 96},             // d = 18
        {18, 1, 0, 11, 88},             // just above 18
        {34, 0, 0, 11, 88},             // d = 34
        {194, 0, 0, 1, 8},              // d = 194
        {194, 1, 0, 0, 0},              // just above 194
        {225, 0, 0, 0, 0},              // below 226: -0.9375 truncates to 0
        {226, 0, 0, -1, -8},            // d = 226
        {-5, -135, -230, -3, -24},      // 250,120,25 answered with 255,255,255
        {255, 255, 241, -13, -104},     // just below 434
        {255, 255, 242, -14, -112},     // just above 434
        {-255, -255, -255, -14, -112},  // black answered with white
    };
    for (const Case& c : cases) {
        const int score = quizScore(c.dRed, c.dGreen, c.dBlue);
        EXPECT_EQ(score, c.score) << c.dRed << "," << c.dGreen << "," << c.dBlue;
        EXPECT_EQ(freeQuestionScore(score), c.freeScore) << c.dRed << "," << c.dGreen << "," << c.dBlue;
    }
}

TEST(QuizScore, TotalCountsEmptyAndNonNumberBoxesAsZero)
{
    EXPECT_EQ(scoreTotal({"", "", "", "", "", "", "", ""}), 0);
    EXPECT_EQ(scoreTotal({"13", "", "-3", "abc", "12", "1 2", "-14", "7"}), 15);
    EXPECT_EQ(scoreTotal({"-14", "", "", "", "", "", "", ""}), -14);
    EXPECT_EQ(scoreTotal({"2147483647", "2147483647", "", "", "", "", "", ""}), 4294967294LL);
}
