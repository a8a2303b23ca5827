#pragma once
#include "platform/Bitmap.h"

// The cell side for N cells asked per side of the 405-pixel square: 405 div N, with N held to
// the spinner's range 2 … 100. The square then holds 405 div side cells per side, which can be
// more than N (N = 24 gives 25).
int mosaicCellSide(int cellsAsked);

// Draws the mosaic of the visible square with its origin at (originX, originY) of picture into
// target: each cell is filled with the average of the pixels it covers (each component's sum
// divided by side twice, truncating), counting pixels beyond the picture as 255 in every
// component. The strip on the right and at the bottom that no whole cell covers keeps what
// target showed. A question snapshot is drawn with origin (0, 0). picture and target are
// different bitmaps.
void drawMosaic(const Bitmap& picture, int originX, int originY, int cellsAsked, Bitmap& target);
