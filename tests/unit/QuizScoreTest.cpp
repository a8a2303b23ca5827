/*
 * Tests the score drawn from three colour differences, the free-question score derived from it,
 * the total of the eight score boxes, and quizDistance. quizDistance bundles the differences,
 * their sum of squares, the distance and the score.
 */
#include "numbers/NumberText.h"
#include "quiz/QuizDistance.h"
#include "quiz/QuizScore.h"

#include <gtest/gtest.h>

TEST(QuizScore, ScoreAndFreeScoreByDistance)
{
    struct Case {
        int dRed, dGreen, dBlue;
        int score, freeScore;
    };
    // S is the sum of the three squared differences and d its square root. Pairs such as 18
    // against 18 and 1 show that a distance equal to a bound keeps the higher score, while one
    // just past it loses a point. For example, 255, 255, 242 gives S = 188614 and d ≈ 434.3.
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
    // Empty boxes, "abc" and "1 2" all count as 0, so the total is 13 − 3 + 12 − 14 + 7 = 15.
    EXPECT_EQ(scoreTotal({"13", "", "-3", "abc", "12", "1 2", "-14", "7"}), 15);
    EXPECT_EQ(scoreTotal({"-14", "", "", "", "", "", "", ""}), -14);
    // Two boxes of 2147483647 add up past 32 bits, so the total is compared as a 64-bit number.
    EXPECT_EQ(scoreTotal({"2147483647", "2147483647", "", "", "", "", "", ""}), 4294967294LL);
}

TEST(QuizDistance, DifferencesDistanceAndScore)
{
    struct Case {
        std::array<int, 3> correct;
        std::array<int, 3> mixed;
        int dRed, dGreen, dBlue, sumOfSquares;
        const char* distance;
        int score;
    };
    // Each difference is correct minus mixed; 250 − 255 gives −5. The distance is √71150 ≈
    // 266.739, which shows as "266.74".
    const Case cases[] = {
        {{250, 120, 25}, {255, 255, 255}, -5, -135, -230, 71150, "266.74", -3},
        {{250, 120, 25}, {250, 120, 25}, 0, 0, 0, 0, "0.00", 13},
        {{10, 10, 10}, {8, 12, 8}, 2, -2, 2, 12, "3.46", 12},
        {{0, 0, 0}, {255, 255, 255}, -255, -255, -255, 195075, "441.67", -14},
        {{255, 0, 0}, {0, 0, 0}, 255, 0, 0, 65025, "255.00", -2},
    };
    for (const Case& c : cases) {
        const QuizDistance d = quizDistance(c.correct, c.mixed);
        EXPECT_EQ(d.dRed, c.dRed);
        EXPECT_EQ(d.dGreen, c.dGreen);
        EXPECT_EQ(d.dBlue, c.dBlue);
        EXPECT_EQ(d.sumOfSquares, c.sumOfSquares);
        EXPECT_EQ(twoDecimals(d.distance), c.distance);
        EXPECT_EQ(d.score, c.score) << c.distance;
    }
}
