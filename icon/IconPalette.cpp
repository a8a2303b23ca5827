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

int nearestIconFileColor(ColorValue color)
{
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(kIconFileColors.size()); ++i)
        if (squaredDistance(color, kIconFileColors[i]) < squaredDistance(color, kIconFileColors[nearest])) nearest = i;
    return nearest;
}
