#pragma once
#include "platform/Bitmap.h"

#include <cstdint>
#include <span>

// The 32 × 32 preview that opening an icon file gives: a white picture with one image of the
// file drawn unscaled at (0, 0), so only its top-left 32 × 32 pixels land. Each pixel is
// (white AND mask) XOR colour at the image's full colour depth: opaque pixels keep their colour,
// transparent ones with black colour bits stay white, others show the inverse of their colour.
// A 32-bit image whose alpha bytes are not all 0 is blended over white by its alpha instead
// (straight alpha, rounded to the nearest level) and its mask is ignored; a PNG-compressed
// image is always blended so.
//
// The image drawn is the 32 × 32 one where the file has one (when several, the deepest, then
// the first in the file), else the first image, whatever its size. Sizes and depths are read
// from each image's own header (the DIB header or the PNG header), not from the directory.
// Decodable are uncompressed bottom-up DIB images of 1, 4, 8, 24 and 32 bits per pixel whose
// header is 40 bytes or longer, with their colour table and mask inside the image's bytes, and
// PNG images of any colour type and depth. Images wider or taller than kLargestIconImageSide
// are refused. An image that cannot be decoded rejects the file when it is the one chosen:
// another image is never drawn in its place.
//
// Throws PlatformError, producing nothing:
// - "ストリームからの読み込みエラー": the file is shorter than its 6-byte header, or its
//   directory or an image's bytes run past its end;
// - "アイコンイメージが不正です": the type field is not 1 (a cursor, a bitmap file, type 0),
//   the file holds no image, or the chosen image cannot be decoded.
Bitmap decodeIconPreview(std::span<const std::uint8_t> bytes);
