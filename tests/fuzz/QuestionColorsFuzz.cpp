#include "FuzzCheck.h"

#include "quiz/QuestionColorSet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reading any Mondai.col text never fails, and whatever set it leaves is written in a form that
// reads back as the same set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QuestionColorSet set = QuestionColorSet::builtIn();
    parseQuestionColors(std::string_view(reinterpret_cast<const char*>(data), size), set);
    QuestionColorSet reread{};
    parseQuestionColors(formatQuestionColors(set), reread);
    require(reread == set, "the written form of a read set reads back as the same set");
    return 0;
}
