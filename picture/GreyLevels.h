#pragma once
#include "platform/Bitmap.h"

// The levels list items "2", "4", …, "256" by index 0 … 7: index + 1 bits a component, so
// 2 to the power (index + 1) levels, each a step of 256 div levels. Indexes outside 0 … 7 have
// no levels and give 0 bits and step 0.
int greyLevelBits(int itemIndex);
int greyLevelStep(int itemIndex);

// Reduces each component c of the visible square with its origin at (originX, originY) to
// (c div step) × step and writes the result into target's 405 × 405 square; pixels beyond the
// picture count as 255 in every component. Indexes outside 0 … 7 draw nothing. picture and
// target are different bitmaps.
void drawGreyLevels(const Bitmap& picture, int originX, int originY, int itemIndex, Bitmap& target);
