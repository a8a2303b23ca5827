#pragma once
#include "icon/IconColorIndices.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the icon editor shows, as its numbers window reports it.

struct IconCellNumbers {
    int column = 0;  // 0 … 31 from the left
    int row = 0;     // 0 … 31 from the top
    ColorValue color = kWhite;
    bool underPointer = true;  // false: the last cell painted, the pointer having left the grid
};

struct IconNumbers {
    std::optional<IconCellNumbers> cell;  // none until the pointer has been over the grid
    // The colour of the lower-left cell (0, 31): saving makes every cell of that colour transparent.
    ColorValue transparentColor = kWhite;
    std::optional<IconColorIndices> colorIndices;  // none without a drawing: no compression lines
};

// The cell with its colour and its index in the saved file's colour table (or the table colour
// saving turns it into), then the layout of the saved file and where that cell's four colour
// bits and its mask bit lie in it.
std::string iconReport(const IconNumbers& numbers);
