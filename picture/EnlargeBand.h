#pragma once
#include "platform/Bitmap.h"

// The rubber band of the enlarge drag: inverts the outline of the square with its top-left
// corner at (left, top) and the given side, as four lines from the corner going down, right, up
// and left back to it with a 1-pixel inverting pen. No line covers its end point, so every
// outline pixel is inverted once and drawing the same band again restores the picture; side 0
// draws nothing. The pen ends at the corner with the mode and width it had before.
void drawEnlargeBand(Bitmap& picture, int left, int top, int side);
