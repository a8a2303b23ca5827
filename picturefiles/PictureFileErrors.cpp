/*
 * The picture size check and the cannot-open error message.
 */
#include "picturefiles/PictureFileErrors.h"

#include <string>

void checkPictureSize(std::int64_t width, std::int64_t height)
{
    // Zero or negative sides are never reported here.
    if (width <= 0 || height <= 0) return;
    // Each side is bounded first so that the product cannot overflow.
    if (width <= kMaxPicturePixels && height <= kMaxPicturePixels && width * height <= kMaxPicturePixels) return;
    // 10001 × 10000 passes both side bounds, but its product of 100010000 exceeds the limit and
    // ends up here.
    throw PlatformError("画像が大きすぎます（" + std::to_string(width) + " × " + std::to_string(height) +
                        " ピクセル）。読み込めるのは 1 億ピクセルまでです。");
}

PlatformError cannotOpenFileError(std::string_view path)
{
    return PlatformError("ファイル " + std::string(path) + " は開けません");
}
