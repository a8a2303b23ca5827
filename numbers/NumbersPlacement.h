#pragma once
#include "platform/Bitmap.h"

// The numbers window's size: what it opens at, and the least the user can make it.
inline constexpr int kNumbersWidth = 400;
inline constexpr int kNumbersHeight = 520;
inline constexpr int kNumbersNarrowestWidth = 280;
inline constexpr int kNumbersLowestHeight = 240;
// The most that is left free between a narrowed numbers window and the screen's edge.
inline constexpr int kNumbersNarrowedGap = 16;

// Where the numbers window's frame goes beside the frame of the window that opened it, on that
// window's screen, given its frame's usual size and the narrowest frame it may take: to the
// window's right when it fits on the screen, else to its left; when neither side has room for
// its usual width but one has room for the narrowest, on the roomier side (the right on a tie),
// as wide as that side's room less a gap of at most kNumbersNarrowedGap; else at the screen's
// right edge, covering part of the window. Level with the window's top, held on the screen.
Rect numbersWindowPlace(const Rect& window, int width, int height, int narrowestWidth, const Rect& screen);

// A frame the user left somewhere, moved just inside the screen when it would leave it; its left
// and top edges stay on the screen when it is larger than the screen.
Rect keptOnScreen(const Rect& frame, const Rect& screen);
