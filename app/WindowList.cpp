/*
 * Holds the table of windows after the launcher and the two lookups over it. Each row comes from
 * row<instance>, whose lambdas reach the global pointer through the template argument without
 * capturing, so they convert to the plain function pointers WindowRow stores. The start-up walks
 * windowRows() forward to build and backward to destroy, and the launcher finds a row by its start
 * key digit or by its name.
 */
#include "app/WindowList.h"

#include "app/Helpunit.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "picture/Gazouunit.h"
#include "picture/Waitunit.h"
#include "plane/Grad.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"
#include "sound/Otounit.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {
// A row for the window held in instance, built with its class's default constructor.
template <auto& instance>
constexpr WindowRow row(std::string_view name, std::optional<int> startKeyDigit, std::string_view launcherButton,
                        bool showsNumbers, bool describedByHelpText = true)
{
    using Window = std::remove_pointer_t<std::remove_reference_t<decltype(instance)>>;
    return {name,
            [] { instance = new Window; },
            [] {
                // Emptied after the delete so window() reports the window gone.
                delete instance;
                instance = nullptr;
            },
            []() -> PixenForm* { return instance; },
            startKeyDigit,
            launcherButton,
            showsNumbers,
            describedByHelpText};
}

constexpr bool kNumbers = true;
constexpr bool kNoNumbers = false;
// Exercises added since the help text was written: the help window adds a line for each.
constexpr bool kAddedToHelp = false;

// Row order is build order: ColorSetteiForm follows the quiz, characters and picture windows.
const std::array kWindowRows{
    row<ColorForm>("ColorForm", 2, "Button5", kNumbers),
    row<MojiForm>("MojiForm", 3, "Button6", kNumbers),
    row<GazouForm>("GazouForm", 4, "Button7", kNumbers),
    row<ColorSetteiForm>("ColorSetteiForm", 9, "", kNumbers),
    row<WaitForm>("WaitForm", std::nullopt, "", kNoNumbers),
    row<IconForm>("IconForm", 5, "Button8", kNumbers),
    row<GradForm>("GradForm", 1, "Button4", kNumbers),
    row<ColorBunkaiForm>("ColorBunkaiForm", 0, "Button3", kNumbers),
    row<HelpForm>("HelpForm", std::nullopt, "", kNoNumbers),
    row<OtoForm>("OtoForm", 6, "Button9", kNumbers, kAddedToHelp),
};
}  // namespace

std::span<const WindowRow> windowRows() { return kWindowRows; }

const WindowRow* windowForStartKeyDigit(int digit)
{
    // The first row whose digit equals it; rows without one hold nullopt and never match, so -3, 7
    // or 8 return nullptr.
    const auto found = std::ranges::find(kWindowRows, std::optional(digit), &WindowRow::startKeyDigit);
    return found == kWindowRows.end() ? nullptr : &*found;
}

const WindowRow* windowRowNamed(std::string_view name)
{
    const auto found = std::ranges::find(kWindowRows, name, &WindowRow::name);
    return found == kWindowRows.end() ? nullptr : &*found;
}
