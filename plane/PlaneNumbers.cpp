/*
 * Builds the plane's numbers report as text: a title, then, once a manual primary exists, a table
 * of the manual, x and y primaries with the manual amount and each axis's direction, then a
 * section break and either the last click's colour or a prompt to click.
 */
#include "plane/PlaneNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "plane/ColorPlane.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> kPrimaryNames{"赤", "緑", "青"};

// The enumerator's position, Red 0, Green 1, Blue 2, indexes the name table.
const char* primaryName(Primary primary) { return kPrimaryNames[static_cast<std::size_t>(primary)]; }
}  // namespace

std::string planeReport(const PlaneNumbers& numbers)
{
    ReportText report;
    report.line("色の平面");
    if (const auto& manual = numbers.manualColor) {
        const Primary xPrimary = primaryAfter(*manual);
        TextTable axes;
        axes.addRow({"手動で変える色", primaryName(*manual), std::to_string(numbers.manualAmount)});
        axes.addRow({"横（x）の色", primaryName(xPrimary), "左端 255 → 右端 0"});
        axes.addRow({"縦（y）の色", primaryName(primaryAfter(xPrimary)), "上端 255 → 下端 0"});
        report.lines(axes.lines());
    }

    report.sectionBreak();
    if (numbers.lastClick)
        report.lines(colorAtPointLines("クリックした場所の色", *numbers.lastClick));
    else
        report.line("平面をクリックすると、その場所の色を表示します");
    return report.text();
}
