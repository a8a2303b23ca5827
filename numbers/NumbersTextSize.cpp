/*
 * Steps a text size along the sorted size list, holding it at either end.
 */
#include "numbers/NumbersTextSize.h"

#include <algorithm>

int largerNumbersTextSize(int size)
{
    // A size between two entries moves too: 13 gives 14 up and 12 down.
    const auto* next = std::ranges::upper_bound(kNumbersTextSizes, size);
    return next == kNumbersTextSizes.end() ? kNumbersTextSizes.back() : *next;
}

int smallerNumbersTextSize(int size)
{
    const auto* next = std::ranges::lower_bound(kNumbersTextSizes, size);
    return next == kNumbersTextSizes.begin() ? kNumbersTextSizes.front() : *(next - 1);
}
