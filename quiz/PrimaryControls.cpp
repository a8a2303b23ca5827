/*
 * Combines the three up-down positions, red, green, blue, into one colour.
 */
#include "quiz/PrimaryControls.h"

#include "platform/UpDown.h"

ColorValue mixedColor(const PrimaryControlSet& primaries)
{
    return rgbColor(primaries[0].upDown->position(), primaries[1].upDown->position(), primaries[2].upDown->position());
}
