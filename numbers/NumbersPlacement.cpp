/*
 * Places frames on a screen as plain rectangles: the numbers window beside another window, and a
 * frame the user left.
 */
#include "numbers/NumbersPlacement.h"

#include <algorithm>

Rect numbersWindowPlace(const Rect& window, int width, int height, int narrowestWidth, const Rect& screen)
{
    const int roomRight = screen.right - window.right;
    const int roomLeft = window.left - screen.left;
    // The fallback: flush with the screen's right edge, or with its left edge when the frame is
    // wider than the screen.
    int left = std::max(screen.left, screen.right - width);
    if (roomRight >= width) {
        left = window.right;
    } else if (roomLeft >= width) {
        left = window.left - width;
    } else if (std::max(roomRight, roomLeft) >= narrowestWidth) {
        const bool right = roomRight >= roomLeft;
        const int room = right ? roomRight : roomLeft;
        // The gap shrinks so the width never drops below the narrowest: room 300 and narrowest 280
        // give 300 − 16 = 284, and room 290 gives 290 − 10 = 280.
        width = room - std::min(kNumbersNarrowedGap, room - narrowestWidth);
        left = right ? window.right : window.left - width;
    }
    const int top = std::clamp(window.top, screen.top, std::max(screen.top, screen.bottom - height));
    return {left, top, left + width, top + height};
}

Rect keptOnScreen(const Rect& frame, const Rect& screen)
{
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = std::clamp(frame.left, screen.left, std::max(screen.left, screen.right - width));
    const int top = std::clamp(frame.top, screen.top, std::max(screen.top, screen.bottom - height));
    return {left, top, left + width, top + height};
}
