/*
 * Computes colour-plane colours and draws the plane and its three strips into the caller's
 * bitmaps. Each primary's amount sits at a bit offset that axisShifts derives from the manual
 * primary: the next primary runs along x and the one after it along y. Strips and plane build one
 * row's colours in a 256-entry buffer and then copy or combine it row by row. Each drawing is
 * clipped to its bitmap's bounds, and the drawn rectangle is reported as damage.
 */
#include "plane/ColorPlane.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kSide = 256;
constexpr int kStripThickness = 25;

// Bit offsets of the manual, x-axis and y-axis primaries in a colour value.
struct AxisShifts {
    int manual;
    int x;
    int y;
};

// Red in the low byte, then green, then blue.
int primaryShift(Primary primary) { return 8 * static_cast<int>(primary); }

// Example: manual Green gives x Blue and y Red, so the shifts are {8, 16, 0}.
AxisShifts axisShifts(Primary manualColor)
{
    const Primary xPrimary = primaryAfter(manualColor);
    return {primaryShift(manualColor), primaryShift(xPrimary), primaryShift(primaryAfter(xPrimary))};
}

// Amounts are meant to be 0 … 255; a larger one would spill into the next primary's byte.
ColorValue primary(int amount, int shift) { return static_cast<ColorValue>(amount) << shift; }

// Column x of a strip 25 rows high in the primary at 255 − x, written row by row.
void drawColumnStrip(Bitmap& strip, int shift)
{
    std::array<ColorValue, kSide> line{};
    for (int x = 0; x < kSide; ++x) line[x] = primary(255 - x, shift);
    // Clipping lets a strip bitmap smaller than 256 × 25 be drawn without writing past its rows.
    const Rect drawn = Rect{0, 0, kSide, kStripThickness}.intersected(strip.bounds());
    for (int y = drawn.top; y < drawn.bottom; ++y)
        std::copy(line.begin() + drawn.left, line.begin() + drawn.right, strip.scanLine(y) + drawn.left);
    strip.markDamaged(drawn);
}

// Row y of a strip 25 columns wide in the primary at 255 − y.
void drawRowStrip(Bitmap& strip, int shift)
{
    const Rect drawn = Rect{0, 0, kStripThickness, kSide}.intersected(strip.bounds());
    for (int y = drawn.top; y < drawn.bottom; ++y)
        std::fill_n(strip.scanLine(y) + drawn.left, drawn.width(), primary(255 - y, shift));
    strip.markDamaged(drawn);
}
}  // namespace

Primary primaryAfter(Primary primary)
{
    switch (primary) {
    case Primary::Red: return Primary::Green;
    case Primary::Green: return Primary::Blue;
    case Primary::Blue: break;
    }
    // Blue wraps back to red, and any value outside the three enumerators also falls through to
    // red.
    return Primary::Red;
}

// Position 1 gives 247 and position 31 gives 7; position 32 and beyond give 0 rather than 255 −
// 256 = −1.
int manualAmount(int trackPosition) { return trackPosition >= kLastManualPosition ? 0 : 255 - 8 * trackPosition; }

ColorValue planeColor(Primary manualColor, int manualAmount, int xAmount, int yAmount)
{
    const AxisShifts shifts = axisShifts(manualColor);
    return primary(manualAmount, shifts.manual) | primary(xAmount, shifts.x) | primary(yAmount, shifts.y);
}

void drawColorPlane(const PlaneAreas& areas, Primary manualColor, int manualAmount)
{
    const AxisShifts shifts = axisShifts(manualColor);
    drawColumnStrip(areas.xStrip, shifts.x);
    drawRowStrip(areas.yStrip, shifts.y);
    drawColumnStrip(areas.manualStrip, shifts.manual);

    Bitmap& plane = areas.plane;
    const Rect drawn = Rect{0, 0, kSide, kSide}.intersected(plane.bounds());
    std::array<ColorValue, kSide> columnPart{};
    // The manual and x parts depend only on the column, so they are computed once, and each row
    // only ORs in its y part.
    for (int x = 0; x < kSide; ++x) columnPart[x] = primary(manualAmount, shifts.manual) | primary(255 - x, shifts.x);
    const ColorValue* const columns = columnPart.data() + drawn.left;
    const int width = drawn.width();
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        const ColorValue rowPart = primary(255 - y, shifts.y);
        std::transform(columns, columns + width, plane.scanLine(y) + drawn.left,
                       [rowPart](ColorValue column) { return column | rowPart; });
    }
    plane.markDamaged(drawn);
}
