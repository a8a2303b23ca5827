#include "decompose/ColorDecomposition.h"

#include <cstddef>

namespace {
constexpr int kOutlineHalf = 150;
constexpr int kRegionHalf = 149;
constexpr int kFirst = 3;      // first column and row of the region in the decomposition
constexpr int kLast = 300;     // last column and row of the region
constexpr int kCopyOffset = 303;
constexpr int kLineLength = kLast - kFirst + 1;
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
    const Rect line = column ? Rect{pos, kFirst, pos + 1, kLast + 1} : Rect{kFirst, pos, kLast + 1, pos + 1};
    const Rect partner = column ? Rect{line.left + kCopyOffset, line.top, line.right + kCopyOffset, line.bottom}
                                : Rect{line.left, line.top + kCopyOffset, line.right, line.bottom + kCopyOffset};
    if (line.intersected(decomposition.bounds()) != line || partner.intersected(decomposition.bounds()) != partner)
        return false;
    const std::ptrdiff_t rowStride = decomposition.width();
    out = {decomposition.scanLine(line.top) + line.left, column ? rowStride : 1,
           kCopyOffset * (column ? 1 : rowStride), line, partner};
    return true;
}

void markLine(Bitmap& decomposition, const SweepLine& sweep)
{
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
        pixel[sweep.partnerOffset] = c & mask;
        *pixel = c - (c & mask);
    }
    markLine(decomposition, sweep);
}

void mergeLine(Bitmap& decomposition, SweepPhase phase, int pos, ColorValue background)
{
    SweepLine sweep;
    if (!sweepLine(decomposition, phase, pos, sweep)) return;
    for (int i = 0; i < kLineLength; ++i) {
        ColorValue* pixel = sweep.first + i * sweep.step;
        *pixel = (pixel[sweep.partnerOffset] + *pixel) & kColorMask;
        pixel[sweep.partnerOffset] = background & kColorMask;
    }
    markLine(decomposition, sweep);
}

bool splitTick(Bitmap& decomposition, DecompositionAnimation& animation)
{
    if (animation.animPos > kLast) {
        animation.animPos = kFirst;
        animation.animPhase = phaseAfter(animation.animPhase);
    }
    const bool finished = animation.animPhase == SweepPhase::Finished;
    if (!finished) splitLine(decomposition, animation.animPhase, animation.animPos);
    ++animation.animPos;
    return finished;
}

bool mergeTick(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background)
{
    if (animation.animPos < kFirst) {
        animation.animPos = kLast;
        animation.animPhase = phaseAfter(animation.animPhase);
    }
    const bool finished = animation.animPhase == SweepPhase::Finished;
    if (!finished) mergeLine(decomposition, animation.animPhase, animation.animPos, background);
    --animation.animPos;
    return finished;
}
}  // namespace

void drawSelectionOutline(Bitmap& picture, int cx, int cy)
{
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

Rect selectedRegion(int cx, int cy) { return {cx - kRegionHalf, cy - kRegionHalf, cx + kRegionHalf, cy + kRegionHalf}; }

void copyRegionForSplit(Bitmap& decomposition, const Bitmap& picture, int cx, int cy, ColorValue background)
{
    decomposition.fillRect(decomposition.bounds(), background);
    decomposition.copyRect({kFirst, kFirst, kLast + 1, kLast + 1}, picture, selectedRegion(cx, cy));
}

void startSplit(DecompositionAnimation& animation)
{
    animation.animPhase = SweepPhase::RedColumns;
    animation.animPos = kFirst;
    animation.animMerging = false;
}

void startMerge(DecompositionAnimation& animation)
{
    animation.animPhase = SweepPhase::RedColumns;
    animation.animPos = kLast;
    animation.animMerging = true;
}

bool animationTick(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background)
{
    return animation.animMerging ? mergeTick(decomposition, animation, background) : splitTick(decomposition, animation);
}
