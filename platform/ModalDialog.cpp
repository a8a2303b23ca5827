#include "platform/ModalDialog.h"

#include <utility>

namespace {
ModalDialog::ScriptedAnswer scriptedAnswer;
}

bool ModalDialog::execute()
{
    if (scriptedAnswer) {
        // A copy, so an answer that replaces the script while it runs stays alive until it returns.
        const ScriptedAnswer answer = scriptedAnswer;
        if (const std::optional<bool> result = answer(*this)) return *result;
    }
    return run();
}

ModalDialog::ScriptedAnswer ModalDialog::setScriptedAnswer(ScriptedAnswer answer)
{
    return std::exchange(scriptedAnswer, std::move(answer));
}
