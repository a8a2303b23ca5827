#pragma once
#include "platform/Bitmap.h"

#include <array>
#include <string_view>

// The tint combo boxes' items, index 0 … 20.
inline constexpr std::array<std::string_view, 21> kTintItems = {
    "+10", "+9", "+8", "+7", "+6", "+5", "+4", "+3", "+2", "+1", "0",
    "-1",  "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"};

// The index of "0", the item that leaves a component as it is.
inline constexpr int kNeutralTintItem = 10;
static_assert(kTintItems[kNeutralTintItem] == "0");

// The index of the item a combo box's text names; a text that names none counts as "0".
int tintItemIndex(std::string_view text);

// The item an index stands for: an index outside 0 … 20 counts as "0".
int tintItemUsed(int itemIndex);

// How many tenths of the way item k moves a component: toward 255 when positive (k < 10), toward
// 0 when negative (k > 10); the number its item shows.
int tintTenths(int itemIndex);

// Component c (0 … 255) tinted by item k: k ≤ 10 moves it (10 − k) tenths of the way to 255,
// k > 10 moves it (k − 10) tenths of the way to 0, each step truncating. An index outside
// 0 … 20 counts as "0".
int tintComponent(int c, int itemIndex);

struct TintItems {
    int red = kNeutralTintItem;
    int green = kNeutralTintItem;
    int blue = kNeutralTintItem;
};

// Tints each component of the visible square with its origin at (originX, originY) by its item
// and writes the result into target's 405 × 405 square; pixels beyond the picture count as 255
// in every component. picture and target are different bitmaps.
void drawTint(const Bitmap& picture, int originX, int originY, TintItems items, Bitmap& target);
