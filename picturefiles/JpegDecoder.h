#pragma once
#include "platform/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>

// Decodes a JPEG at full size and best quality into a bitmap of exactly the picture's size,
// turned as the orientation tag of its EXIF says (a phone's portrait comes out upright, its sides
// swapped; no tag or a damaged one leaves it as stored). Colour, grayscale and CMYK/YCCK pictures
// come out as 24-bit colour values. What libjpeg only warns about (data ending early, corrupt data
// it can go on with) is not an error: the picture comes out as libjpeg decodes it. Throws
// PlatformError:
//  - "JPEG エラー #N" for an error libjpeg stops on, N being libjpeg's message number;
//  - the too-large message of checkPictureSize, before any pixel memory is taken.
Bitmap decodeJpeg(std::span<const std::uint8_t> bytes);

// The same for a file (path in UTF-8); also throws "ファイル <path> は開けません" when it
// cannot be opened or read.
Bitmap decodeJpegFile(const std::string& path);
