#include "decompose/ColorDecomposition.h"

#include <cstddef>

namespace {
constexpr int kOutlineHalf = 150;
constexpr int kLineLength = kSplitLastLine - kSplitFirstLine + 1;
// Red sits in the low byte of a ColorValue, and green in the byte above it.
constexpr ColorValue kRedMask = 0x0000FF;
constexpr ColorValue kGreenMask = 0x00FF00;

// One column (red sweep) or row (green sweep) of the region and the matching line of its copy, as
// pixel addresses: the line starts at first and steps by step; its copy lies partnerOffset further.
struct SweepLine {
    ColorValue* first;
    std::ptrdiff_t step;
    std::ptrdiff_t partnerOffset;
    Rect line;
    Rect partner;
};

// The line at animPos, or nothing once the sweeps are finished or for a line that would leave the
// bitmap (never with the window's 610 × 610 decomposition and the positions the animation reaches).
bool sweepLine(Bitmap& decomposition, SweepPhase phase, int pos, SweepLine& out)
{
    if (phase == SweepPhase::Finished) return false;
    const bool column = phase == SweepPhase::RedColumns;
    const Rect line = column ? Rect{pos, kSplitFirstLine, pos + 1, kSplitLastLine + 1}
                             : Rect{kSplitFirstLine, pos, kSplitLastLine + 1, pos + 1};
    const Rect partner = column ? Rect{line.left + kSplitCopyOffset, line.top, line.right + kSplitCopyOffset, line.bottom}
                                : Rect{line.left, line.top + kSplitCopyOffset, line.right, line.bottom + kSplitCopyOffset};
    // Both the line and its copy must lie wholly in the bitmap, since the loops write through raw
    // addresses.
    if (line.intersected(decomposition.bounds()) != line || partner.intersected(decomposition.bounds()) != partner)
        return false;
    const std::ptrdiff_t rowStride = decomposition.width();
    // Down a column the step is one row, which is the bitmap's width in pixels; along a row it is
    // one pixel. For column 3 the copy is (306, 3)–(307, 301).
    out = {decomposition.scanLine(line.top) + line.left, column ? rowStride : 1,
           kSplitCopyOffset * (column ? 1 : rowStride), line, partner};
    return true;
}

void markLine(Bitmap& decomposition, const SweepLine& sweep)
{
    // Both changed lines are marked, since the image area repaints what is damaged.
    decomposition.markDamaged(sweep.line);
    decomposition.markDamaged(sweep.partner);
}

void splitLine(Bitmap& decomposition, SweepPhase phase, int pos)
{
    SweepLine sweep;
    if (!sweepLine(decomposition, phase, pos, sweep)) return;
    const ColorValue mask = phase == SweepPhase::RedColumns ? kRedMask : kGreenMask;
    for (int i = 0; i < kLineLength; ++i) {
        ColorValue* pixel = sweep.first + i * sweep.step;
        const ColorValue c = *pixel;
        // In the red sweep, 0x336699 leaves 0x336600 in the region and puts 0x000099 in the copy;
        // the green sweep later finds the red already gone.
        pixel[sweep.partnerOffset] = c & mask;
        *pixel = c - (c & mask);
    }
    markLine(decomposition, sweep);
}

void mergeLine(Bitmap& decomposition, SweepPhase phase, int pos, ColorValue background)
{
    SweepLine sweep;
    if (!sweepLine(decomposition, phase, pos, sweep)) return;
    // After both sweeps the region holds 0x330000. The red merge makes it 0x330099 and the green
    // merge makes it 0x336699.
    for (int i = 0; i < kLineLength; ++i) {
        ColorValue* pixel = sweep.first + i * sweep.step;
        *pixel = (pixel[sweep.partnerOffset] + *pixel) & kColorMask;
        pixel[sweep.partnerOffset] = background & kColorMask;
    }
    markLine(decomposition, sweep);
}

bool splitTick(Bitmap& decomposition, DecompositionAnimation& animation)
{
    // The rollover comes first, so a tick that finds the position past 300 moves the first line of
    // the next sweep.
    animation = animationAtNextTick(animation);
    const bool finished = animation.animPhase == SweepPhase::Finished;
    if (!finished) splitLine(decomposition, animation.animPhase, animation.animPos);
    ++animation.animPos;
    return finished;
}

bool mergeTick(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background)
{
    animation = animationAtNextTick(animation);
    const bool finished = animation.animPhase == SweepPhase::Finished;
    if (!finished) mergeLine(decomposition, animation.animPhase, animation.animPos, background);
    --animation.animPos;
    return finished;
}
}  // namespace

void drawSelectionOutline(Bitmap& picture, int cx, int cy)
{
    // Inverting makes a second drawing erase the first, which is how the window moves the outline.
    picture.pen().mode = PenMode::Invert;
    picture.pen().width = 2;
    const int left = cx - kOutlineHalf;
    const int top = cy - kOutlineHalf;
    const int right = cx + kOutlineHalf;
    const int bottom = cy + kOutlineHalf;
    picture.moveTo(left, top);
    picture.lineTo(right, top);
    picture.lineTo(right, bottom);
    picture.lineTo(left, bottom);
    picture.lineTo(left, top);
}

Rect selectedRegion(int cx, int cy)
{
    // The region spans 298 pixels a side and stays clear of the outline at ± 150.
    return {cx - kSplitRegionHalf, cy - kSplitRegionHalf, cx + kSplitRegionHalf, cy + kSplitRegionHalf};
}

void copyRegionForSplit(Bitmap& decomposition, const Bitmap& picture, int cx, int cy, ColorValue background)
{
    // Filling with the background first leaves both copy areas empty for the sweeps to write into.
    decomposition.fillRect(decomposition.bounds(), background);
    const Rect region{kSplitFirstLine, kSplitFirstLine, kSplitLastLine + 1, kSplitLastLine + 1};
    decomposition.copyRect(region, picture, selectedRegion(cx, cy));
}

void startSplit(DecompositionAnimation& animation)
{
    animation.animPhase = SweepPhase::RedColumns;
    animation.animPos = kSplitFirstLine;
    animation.animMerging = false;
}

void startMerge(DecompositionAnimation& animation)
{
    animation.animPhase = SweepPhase::RedColumns;
    animation.animPos = kSplitLastLine;
    animation.animMerging = true;
}

DecompositionAnimation animationAtNextTick(DecompositionAnimation animation)
{
    // From split position 301 in the red sweep this gives position 3 in the green sweep; from 301
    // in the green sweep it gives Finished.
    if (animation.animPhase == SweepPhase::Finished) return animation;
    if (!animation.animMerging && animation.animPos > kSplitLastLine) {
        animation.animPos = kSplitFirstLine;
        animation.animPhase = phaseAfter(animation.animPhase);
    }
    if (animation.animMerging && animation.animPos < kSplitFirstLine) {
        animation.animPos = kSplitLastLine;
        animation.animPhase = phaseAfter(animation.animPhase);
    }
    return animation;
}

bool animationTick(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background)
{
    // The direction alone picks the tick, so a merge can start from wherever a split stopped.
    return animation.animMerging ? mergeTick(decomposition, animation, background) : splitTick(decomposition, animation);
}
