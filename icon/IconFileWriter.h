#pragma once
#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

constexpr std::size_t kIconFileSize = 766;

// The bytes of the icon file saved from a 32 × 32 model: one 32 × 32 image of 4 bits per pixel
// with the sixteen colours of kIconFileColors and a transparency mask, little-endian.
// The transparent colour is model pixel (0, 31): every pixel of exactly that colour gets mask
// bit 1 and colour index 0 (black), so the format's drawing rule shows the background there.
// Every other pixel is opaque with the table entry nearest its colour (nearestIconFileColor),
// which is the colour itself for the sixteen table colours.
std::vector<std::uint8_t> encodeIconFile(const Bitmap& model);
