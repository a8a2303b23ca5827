#include "icon/IconPalette.h"

namespace {
int squaredDistance(ColorValue a, ColorValue b)
{
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}
}  // namespace

// A colour of the table itself, as most cells of a drawing are, stops the search at its entry.
int nearestIconFileColor(ColorValue color)
{
    int nearest = 0;
    int nearestDistance = squaredDistance(color, kIconFileColors[0]);
    for (int i = 1; i < static_cast<int>(kIconFileColors.size()) && nearestDistance > 0; ++i) {
        const int distance = squaredDistance(color, kIconFileColors[i]);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
