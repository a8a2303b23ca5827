#pragma once
#include "platform/Bitmap.h"

// The picture is split into red, green and blue inside a decomposition bitmap of at least
// 604 × 604 pixels: the region at (3, 3)–(301, 301), its red copy 303 pixels to the right, its
// green copy 303 pixels below; everything else shows the background.

// The region's first and last column and row in the decomposition, and how far its red copy lies
// to the right and its green copy below.
constexpr int kSplitFirstLine = 3;
constexpr int kSplitLastLine = 300;
constexpr int kSplitCopyOffset = 303;
// Half the side of the region, and the region's centre pixel in the decomposition.
constexpr int kSplitRegionHalf = 149;
constexpr int kSplitCentre = kSplitFirstLine + kSplitRegionHalf;

// The square outline around (cx, cy) on the picture: corners (cx − 150, cy − 150) and
// (cx + 150, cy + 150), four lines from the top-left corner clockwise back to it, drawn with an
// inverting pen 2 pixels wide (set here), so drawing it again removes it.
void drawSelectionOutline(Bitmap& picture, int cx, int cy);

// The 298 × 298 region just inside the outline: (cx − 149, cy − 149)–(cx + 149, cy + 149).
Rect selectedRegion(int cx, int cy);

// Fills the whole decomposition with the background and copies the selected region of the picture
// unscaled to (3, 3)–(301, 301). The part of the region outside the picture reads 0xFFFFFFFF and
// so is stored as white.
void copyRegionForSplit(Bitmap& decomposition, const Bitmap& picture, int cx, int cy, ColorValue background);

// The sweeps of the animation in their order: red over the columns, then green over the rows.
enum class SweepPhase { RedColumns, GreenRows, Finished };

// The sweep that follows one past its last line.
constexpr SweepPhase phaseAfter(SweepPhase phase)
{
    return phase == SweepPhase::RedColumns ? SweepPhase::GreenRows : SweepPhase::Finished;
}

// The state of the animation, kept by the window between timer ticks.
struct DecompositionAnimation {
    int animPos = 0;  // the column (red sweep) or row (green sweep) the next tick moves
    SweepPhase animPhase = SweepPhase::RedColumns;
    bool animMerging = false;
};

// Splitting runs columns 3 → 300, then rows 3 → 300; merging runs columns 300 → 3, then rows 300 → 3.
void startSplit(DecompositionAnimation& animation);
void startMerge(DecompositionAnimation& animation);

// The animation as the next tick finds it: a sweep past its last line has moved on to the next
// phase at that phase's first line. A finished animation stays as it is.
DecompositionAnimation animationAtNextTick(DecompositionAnimation animation);

// One timer tick: the split moves red (first sweep) or green (second) of one column or row into its
// copy; the merge adds the copy back into the region (the sum kept in its low 24 bits) and wipes
// the copy to the background. Returns true on the tick that finds the animation finished: the
// timer must stop; that tick moves no pixel. 597 ticks split or merge the whole region.
bool animationTick(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background);
