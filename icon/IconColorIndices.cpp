/*
 * Turns the model's cell colours into the saved file's colour indices, row by row from the
 * top-left, and tallies how many cells use each index.
 */
#include "icon/IconColorIndices.h"

#include "icon/IconPalette.h"

IconColorIndices iconColorIndices(const Bitmap& model)
{
    IconColorIndices indices{};
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column)
            indices[row * kIconSide + column] =
                static_cast<std::uint8_t>(nearestIconFileColor(model.pixel(column, row) & kColorMask));
    return indices;
}

IconColorCounts iconColorCounts(const IconColorIndices& indices)
{
    IconColorCounts counts{};
    for (std::uint8_t index : indices) ++counts[index];
    return counts;
}
