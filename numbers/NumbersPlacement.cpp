#include "numbers/NumbersPlacement.h"

#include <algorithm>

WindowPlace numbersWindowPlace(const Rect& window, int width, int height, const Rect& screen)
{
    int left = std::max(screen.left, screen.right - width);
    if (window.right + width <= screen.right)
        left = window.right;
    else if (window.left - width >= screen.left)
        left = window.left - width;
    const int top = std::clamp(window.top, screen.top, std::max(screen.top, screen.bottom - height));
    return {left, top};
}
