#pragma once
#include <functional>
#include <optional>

// Everything that waits for the user: the file and colour dialogs, the error box and the windows
// the launcher shows. Each is run through execute(), the one place where a test answers in the
// user's stead.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;

    // Shows the dialog and waits for the user; true when the user confirmed.
    bool execute();

    // While set, every dialog is first offered to this answer. A value is the dialog's result
    // (the answer may fill in the file name or colour first, as the user would); no value lets
    // the real dialog run. Returns the answer it replaces, so a test can put that back.
    using ScriptedAnswer = std::function<std::optional<bool>(ModalDialog& dialog)>;
    static ScriptedAnswer setScriptedAnswer(ScriptedAnswer answer);

protected:
    // Shows the real dialog modally and waits.
    virtual bool run() = 0;
};
