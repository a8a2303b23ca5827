#pragma once
#include "decompose/ColorDecomposition.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the decomposition window shows, as its numbers window reports it.

struct SweepNumbers {
    DecompositionAnimation animation;  // where the split or merge stands between ticks
    // The centre pixel of the split square (kSplitCentre, kSplitCentre) and its red and green
    // copies, kSplitCopyOffset to the right and below, as they stand now.
    ColorValue region = kWhite;
    ColorValue redCopy = kWhite;
    ColorValue greenCopy = kWhite;
};

struct DecompositionNumbers {
    bool pictureLoaded = false;
    int centreX = 0;  // selCenterX, selCenterY: the centre of the selected region
    int centreY = 0;
    std::optional<ColorValue> centrePixel;  // the picture's pixel there; none outside the picture
    std::optional<SweepNumbers> sweep;      // while the split picture is shown
};

// The pixel at the centre of the selected region, its three components as the colours (R,0,0),
// (0,G,0) and (0,0,B) that the split shows, and that their sum is the pixel; while the split
// picture is shown, where the sweep stands and the centre pixel's three parts as they are now.
std::string decompositionReport(const DecompositionNumbers& numbers);
