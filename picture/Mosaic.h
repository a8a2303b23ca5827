#pragma once
#include "platform/Bitmap.h"

// The spinner's range of N, the cells asked per side of the visible square.
constexpr int kFewestMosaicCells = 2;
constexpr int kMostMosaicCells = 100;

// The N the mosaic draws: the N asked, held to the spinner's range.
int mosaicCellsUsed(int cellsAsked);

// The cell side for N cells asked per side of the 405-pixel square: 405 div N, with N held to
// the spinner's range. The square then holds 405 div side cells per side (mosaicCellsPerSide),
// which can be more than N (N = 24 gives 25).
int mosaicCellSide(int cellsAsked);
int mosaicCellsPerSide(int cellsAsked);

// Draws the mosaic of the visible square with its origin at (originX, originY) of picture into
// target: each cell is filled with the average of the pixels it covers (each component's sum
// divided by side twice, truncating), counting pixels beyond the picture as 255 in every
// component. The strip on the right and at the bottom that no whole cell covers keeps what
// target showed. A question snapshot is drawn with origin (0, 0). picture and target are
// different bitmaps.
void drawMosaic(const Bitmap& picture, int originX, int originY, int cellsAsked, Bitmap& target);
