#include "quiz/QuizAnswer.h"

#include "quiz/QuizScore.h"

QuizAnswer answerQuiz(ColorValue questionColor, const std::array<int, 3>& mixedAmounts, int currentQuestion)
{
    const std::array correctAmounts{redOf(questionColor), greenOf(questionColor), blueOf(questionColor)};
    QuizAnswer answer{correctAmounts, mixedAmounts, quizDistance(correctAmounts, mixedAmounts), 0, std::nullopt};
    if (currentQuestion == kFreeQuestion)
        answer.freeScore = freeQuestionScore(answer.distance.score);
    else if (currentQuestion >= 1 && currentQuestion <= 8)
        answer.scoredQuestion = currentQuestion;
    return answer;
}
