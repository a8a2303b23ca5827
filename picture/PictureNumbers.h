#pragma once
#include "numbers/ColorNumbers.h"
#include "picture/PictureWindowState.h"
#include "picture/Tint.h"
#include "platform/Bitmap.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the picture window shows, as its numbers window reports it.

struct PictureSize {
    int width = 0;
    int height = 0;
};

// A pixel of the loaded picture.
struct PicturePixel {
    int x = 0;
    int y = 0;
    bool operator==(const PicturePixel&) const = default;
};

// The pixel of the loaded picture that pixel (x, y) of the right-hand view shows: in 拡大 the
// enlarged square scaled up as it was copied, in 解像度, 階調 and 色合い the visible part from the
// scroll position. None before a square was enlarged, and during a question, whose picture stays
// hidden.
std::optional<PicturePixel> viewPixelInPicture(PictureMode mode, const std::optional<Rect>& enlargedSquare,
                                               int scrollX, int scrollY, int x, int y);

struct PictureNumbers {
    std::optional<PictureSize> pictureSize;  // the loaded picture's; none before the first load
    PictureMode mode = PictureMode::Enlarge;
    int mosaicCellsAsked = 10;  // the mosaic's N, the spinner's position
    int levelsItem = -1;        // the levels item chosen, 0 … 7 for "2" … "256"; -1 while none is
    TintItems tint;             // the tint items of the result shown (picture/Tint.h)
    std::optional<ColorAtPoint> lastClick;  // in the right-hand view since the mode was chosen
    std::optional<PicturePixel> lastClickInPicture;  // the picture's pixel it shows, if any
};

// The picture's size and data amount at 24 bits; in mosaic mode the cells and the mosaic's
// data amount; in grey-level mode the levels, bits and the visible square's data amount beside
// 24 bits; in tint mode the three offsets; in every mode the colour under the last click, and
// where the picture holds that pixel when it lies inside it.
std::string pictureReport(const PictureNumbers& numbers);
