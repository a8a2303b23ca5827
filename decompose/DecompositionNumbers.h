#pragma once
#include "decompose/ColorDecomposition.h"
#include "platform/ColorValue.h"

#include <optional>
#include <string>

// What the decomposition window shows, as its numbers window reports it.

// Where the centre pixel of the split square and its two copies lie in the split picture:
// (kSplitCentre, kSplitCentre), kSplitCopyOffset to the right and kSplitCopyOffset below.
constexpr int kSplitCentre = 3 + 149;
constexpr int kSplitCopyOffset = 303;

struct SweepNumbers {
    bool merging = false;  // animMerging: false while splitting
    SweepPhase phase = SweepPhase::RedColumns;  // animPhase
    int position = 0;      // animPos: the column or row the next tick moves
    // The centre pixel of the split square and its red and green copies as they stand now.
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
