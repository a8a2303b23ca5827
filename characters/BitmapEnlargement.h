#pragma once
#include "platform/Bitmap.h"

// Enlarges the top-left kSmallRenderingSide × kSmallRenderingSide (24 × 24) pixels of the small
// rendering of a character: each pixel that is exactly black becomes the 16 × 16 black block
// (20 + 16x, 20 + 16y)–(36 + 16x, 36 + 16y) of target. Every other pixel leaves its block as it
// was; no grid is drawn.
constexpr int kSmallRenderingSide = 24;
void enlargeSmallBitmap(const Bitmap& small, Bitmap& target);
