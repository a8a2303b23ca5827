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

// Both quiz windows' forms name these controls alike: the boxes Edit1 … Edit3, their up-downs
// UpDown1 … UpDown3 and the bars Image9 … Image11.
template <typename Form>
PrimaryControlSet primaryControlsOf(const Form& form)
{
    return {{
        {form.Edit1, form.UpDown1, form.Image9},
        {form.Edit2, form.UpDown2, form.Image10},
        {form.Edit3, form.UpDown3, form.Image11},
    }};
}

// The colour mixed from the three up-downs' positions, R + 256·G + 65536·B.
ColorValue mixedColor(const PrimaryControlSet& primaries);
