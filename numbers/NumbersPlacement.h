#pragma once
#include "platform/Bitmap.h"

struct WindowPlace {
    int left;
    int top;
    bool operator==(const WindowPlace&) const = default;
};

// Where the numbers window's frame of the given size goes beside the frame of the window that
// opened it, on that window's screen: to its right when it fits on the screen, else to its left,
// else at the screen's right edge; level with its top, held on the screen. Only when the screen
// has no room beside the window does it cover part of it.
WindowPlace numbersWindowPlace(const Rect& window, int width, int height, const Rect& screen);
