/*
 * Writes a 4000 × 3000 RGB JPEG at quality 90 into a new temporary file, one row at a time, with
 * an APP1 segment from jpegfixtures that carries the orientation. The destructor deletes the file
 * by its path.
 */
#include "bench/PhotoFile.h"

#include "tests/unit/JpegFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

PhotoFile::PhotoFile(int orientation)
{
    char name[] = "/tmp/pixen-bench-XXXXXX.jpg";
    // The 4 tells mkstemps to keep the last four characters, ".jpg", as a suffix while it fills in
    // the six X's.
    const int descriptor = mkstemps(name, 4);
    if (descriptor < 0) std::abort();
    path_ = name;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fdopen(descriptor, "wb"), std::fclose);
    if (!file) std::abort();

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    const jpegfixtures::Bytes exif = jpegfixtures::exifSegment(orientation, true);
    // libjpeg takes markers only after jpeg_start_compress and before the first scanline, so the
    // segment goes here.
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kWidth) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            // Red climbs from left to right: at x = 2000 it is 2000 × 255 / 4000 = 127. Blue, (x ^
            // y) & 0x3F, stays within 0–63 and makes the fine pattern.
            row[3 * x] = static_cast<JSAMPLE>(x * 255 / kWidth);
            row[3 * x + 1] = static_cast<JSAMPLE>(y * 255 / kHeight);
            row[3 * x + 2] = static_cast<JSAMPLE>((x ^ y) & 0x3F);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

PhotoFile::~PhotoFile() { std::remove(path_.c_str()); }
