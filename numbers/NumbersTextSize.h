#pragma once
#include <array>

// The numbers' text sizes in pixels, one step a key press or a wheel notch, so that the back row
// of a classroom can read them on a projector.
inline constexpr std::array kNumbersTextSizes{12, 14, 16, 18, 20, 24, 28, 32, 40, 48};
inline constexpr int kNumbersDefaultTextSize = kNumbersTextSizes.front();

// The next size up or down from size; the largest and the smallest stay as they are.
int largerNumbersTextSize(int size);
int smallerNumbersTextSize(int size);
