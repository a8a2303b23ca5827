#pragma once
#include "icon/IconFileFormat.h"
#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

// The transparent colour of the file saved from a 32 × 32 model: its lower-left cell's, model
// pixel (0, 31). Every pixel of exactly that colour is transparent in the file.
ColorValue iconTransparentColor(const Bitmap& model);
inline bool isIconTransparent(ColorValue color, ColorValue transparentColor)
{
    return (color & kColorMask) == (transparentColor & kColorMask);
}

// The four colour bits saved for a pixel: a transparent pixel's point at entry 0 (black), so the
// format's drawing rule shows the background there; any other pixel's at the table entry nearest
// its colour (nearestIconFileColor), which is the colour itself for the sixteen table colours.
int iconColorBits(ColorValue color, ColorValue transparentColor);

// The kIconFileSize bytes of the icon file saved from a 32 × 32 model: one 32 × 32 image of 4 bits
// per pixel with the sixteen colours of kIconFileColors (iconColorBits) and a transparency mask,
// 1 for the pixels of the transparent colour, little-endian (icon/IconFileFormat.h).
std::vector<std::uint8_t> encodeIconFile(const Bitmap& model);
