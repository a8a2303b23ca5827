#include "quiz/QuizAnswer.h"

#include "quiz/QuizScore.h"

QuizAnswer answerQuiz(ColorValue questionColor, const std::array<int, 3>& mixedAmounts, int currentQuestion)
{
    QuizAnswer answer{{redOf(questionColor), greenOf(questionColor), blueOf(questionColor)}, 0, 0, std::nullopt};
    answer.score = quizScore(answer.correctAmounts[0] - mixedAmounts[0], answer.correctAmounts[1] - mixedAmounts[1],
                             answer.correctAmounts[2] - mixedAmounts[2]);
    if (currentQuestion == kFreeQuestion)
        answer.freeScore = freeQuestionScore(answer.score);
    else if (currentQuestion >= 1 && currentQuestion <= 8)
        answer.scoredQuestion = currentQuestion;
    return answer;
}
