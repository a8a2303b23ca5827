#pragma once
#include "platform/ColorValue.h"

#include <array>

class ImageArea;
class QLineEdit;
class UpDown;

// The controls of one primary that both quiz windows have: its amount box, the up-down bound to
// it and the bar that shows the amount. Primaries are numbered 1 red, 2 green, 3 blue.
struct PrimaryControls {
    QLineEdit* box;
    UpDown* upDown;
    ImageArea* bar;
};

// Red, green and blue, in that order.
using PrimaryControlSet = std::array<PrimaryControls, 3>;

// The colour mixed from the three up-downs' positions, R + 256·G + 65536·B.
ColorValue mixedColor(const PrimaryControlSet& primaries);
