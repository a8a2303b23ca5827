/*
 * Outlines a square of side pixels from left, top with a one-pixel inverting pen, then gives the
 * picture back its own pen.
 */
#include "picture/EnlargeBand.h"

void drawEnlargeBand(Bitmap& picture, int left, int top, int side)
{
    const Pen before = picture.pen();
    picture.pen().mode = PenMode::Invert;
    picture.pen().width = 1;
    picture.moveTo(left, top);
    picture.lineTo(left, top + side);
    picture.lineTo(left + side, top + side);
    picture.lineTo(left + side, top);
    picture.lineTo(left, top);
    picture.pen() = before;
}
