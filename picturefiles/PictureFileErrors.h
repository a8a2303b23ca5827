#pragma once
#include "platform/PlatformError.h"

#include <cstdint>
#include <string_view>

// The largest picture either decoder loads. A header is checked against it before any pixel
// memory is taken, so a file claiming a huge size cannot exhaust memory.
constexpr std::int64_t kMaxPicturePixels = 100'000'000;

// Throws PlatformError "画像が大きすぎます（W × H ピクセル）。読み込めるのは 1 億ピクセルまでです。"
// when a positive width × height exceeds kMaxPicturePixels (no overflow for any 64-bit sizes).
void checkPictureSize(std::int64_t width, std::int64_t height);

// "ファイル <path> は開けません", for a picture file that cannot be opened or read.
PlatformError cannotOpenFileError(std::string_view path);
