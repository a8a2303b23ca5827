#pragma once
#include <optional>
#include <span>
#include <string_view>

class PixenForm;

// Every window after the launcher, one row each, in the order the start-up builds them: the
// settings window paints its swatches from the question colours the launcher loaded, and the
// quiz, the characters and the picture window come before it as they always have. A new
// exercise is its folder, its form and one row here, after the others.
struct WindowRow {
    std::string_view name;            // the instance's name, which is also the window's objectName
    void (*create)();                 // builds the window into its instance
    void (*destroy)();                // deletes it and empties its instance
    PixenForm* (*window)();           // its instance; empty before create and after destroy
    std::optional<int> startKeyDigit; // the start key's tens digit that opens it, if any
    std::string_view launcherButton;  // the launcher's exercise button that opens it; empty for none
    bool showsNumbers;                // F2 opens its numbers, Ctrl+C copies its picture
    bool describedByHelpText;         // the help window's own text tells how to start it
};

std::span<const WindowRow> windowRows();

// The row whose start key's tens digit is digit, or nullptr: such a key opens nothing.
const WindowRow* windowForStartKeyDigit(int digit);
// The row of the window whose instance is called name, or nullptr.
const WindowRow* windowRowNamed(std::string_view name);
