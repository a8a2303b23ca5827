/*
 * Turns the question picture's colour and the pupil's mix into one QuizAnswer, with the score
 * routed by the kind of question pending.
 */
#include "quiz/QuizAnswer.h"

#include "quiz/QuizScore.h"

QuestionKind questionKind(int currentQuestion)
{
    if (currentQuestion == kFreeQuestion) return QuestionKind::Free;
    // Every other number, kNoQuestion among them, gives None.
    if (currentQuestion >= 1 && currentQuestion <= kQuestionCount) return QuestionKind::Numbered;
    return QuestionKind::None;
}

QuizAnswer answerQuiz(ColorValue questionColor, const std::array<int, 3>& mixedAmounts, int currentQuestion)
{
    const std::array correctAmounts{redOf(questionColor), greenOf(questionColor), blueOf(questionColor)};
    // scoredQuestion starts at 0 and freeScore empty; the switch fills only the field for the
    // answer's kind.
    QuizAnswer answer{correctAmounts, mixedAmounts, quizDistance(correctAmounts, mixedAmounts),
                      questionKind(currentQuestion), 0, std::nullopt};
    switch (answer.kind) {
    case QuestionKind::None: break;
    case QuestionKind::Numbered: answer.scoredQuestion = currentQuestion; break;
    case QuestionKind::Free: answer.freeScore = freeQuestionScore(answer.distance.score); break;
    }
    return answer;
}
