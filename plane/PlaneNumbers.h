#pragma once
#include "numbers/ColorNumbers.h"
#include "plane/ColorPlane.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the colour plane window shows, as its numbers window reports it.

struct PlaneNumbers {
    std::optional<Primary> manualColor;  // the primary set by hand; none before the first show
    int manualAmount = 0;                // its amount 0 … 255 at the track bar's position
    // The last click on the plane, each coordinate held to at most 255 as the plane reads it, and
    // the colour the sample shows for it; none before the first click.
    std::optional<ColorAtPoint> lastClick;
};

// The primary set by hand and its amount, which primary runs along the plane's width and which
// along its height (each from 255 at the left or top to 0 at the right or bottom), and the
// colour under the last click.
std::string planeReport(const PlaneNumbers& numbers);
