/*
 * Tests the limit of one hundred million pixels per picture, refusals whose product would overflow
 * int64, and the exact wording of the size and cannot-open messages.
 */
#include "picturefiles/PictureFileErrors.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PictureFileErrors, SizesUpToOneHundredMillionPixelsPass)
{
    // 65535 × 1525 = 99,940,875, just under the limit, so it passes.
    const std::pair<std::int64_t, std::int64_t> allowed[] = {
        {1, 1}, {10000, 10000}, {100'000'000, 1}, {1, 100'000'000}, {65535, 1525}};
    for (auto [width, height] : allowed) EXPECT_NO_THROW(checkPictureSize(width, height)) << width << "x" << height;
}

TEST(PictureFileErrors, LargerSizesAreRefusedWithoutOverflow)
{
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    // kHuge × kHuge and 2^32 × 2^32 would overflow int64 if multiplied directly, yet each must
    // still be refused with PlatformError.
    const std::pair<std::int64_t, std::int64_t> refused[] = {
        {10000, 10001}, {100'000'001, 1}, {1, 100'000'001}, {65535, 65535}, {kHuge, kHuge}, {kHuge, 2}, {4294967296, 4294967296}};
    for (auto [width, height] : refused) EXPECT_THROW(checkPictureSize(width, height), PlatformError) << width << "x" << height;

    try {
        checkPictureSize(60000, 60000);
        FAIL();
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), "画像が大きすぎます（60000 × 60000 ピクセル）。読み込めるのは 1 億ピクセルまでです。");
    }
}

TEST(PictureFileErrors, CannotOpenNamesThePath)
{
    EXPECT_STREQ(cannotOpenFileError("/tmp/写真.jpg").what(), "ファイル /tmp/写真.jpg は開けません");
}
