#pragma once
#include "numbers/ColorNumbers.h"
#include "picture/PictureWindowState.h"
#include "picture/Tint.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the picture window shows, as its numbers window reports it.

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct PictureNumbers {
    std::optional<PictureSize> pictureSize;  // the loaded picture's; none before the first load
    PictureMode mode = PictureMode::Enlarge;
    int mosaicCellsAsked = 10;  // the mosaic's N, the spinner's position
    int levelsItem = -1;        // the levels item chosen, 0 … 7 for "2" … "256"; -1 while none is
    TintItems tint;             // the tint items of the result shown (picture/Tint.h)
    std::optional<ColorAtPoint> lastClick;  // in the enlarged view; none before the first click there
};

// The picture's size and data amount at 24 bits; in mosaic mode the cells and the mosaic's
// data amount; in grey-level mode the levels, bits and the visible square's data amount beside
// 24 bits; in tint mode the three offsets; in every mode the colour under the last click.
std::string pictureReport(const PictureNumbers& numbers);
