#include "plane/PlaneNumbers.h"

#include "numbers/ColorNumbers.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "plane/ColorPlane.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> kPrimaryNames{"赤", "緑", "青"};

// Primaries 1 … 3 in the order red → green → blue → red.
const char* primaryName(int primary) { return kPrimaryNames[(primary - 1) % 3]; }
}  // namespace

std::string planeReport(const PlaneNumbers& numbers)
{
    ReportText report;
    report.line("色の平面");
    if (isManualPrimary(numbers.manualColor)) {
        const int m = numbers.manualColor;
        TextTable axes;
        axes.addRow({"手動で変える色", primaryName(m), std::to_string(numbers.manualAmount)});
        axes.addRow({"横（x）の色", primaryName(m + 1), "左端 255 → 右端 0"});
        axes.addRow({"縦（y）の色", primaryName(m + 2), "上端 255 → 下端 0"});
        report.lines(axes.lines());
    }

    report.sectionBreak();
    if (numbers.lastClick)
        report.lines(colorAtPointLines("クリックした場所の色", *numbers.lastClick));
    else
        report.line("平面をクリックすると、その場所の色を表示します");
    return report.text();
}
