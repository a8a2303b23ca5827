#include "app/picturefiles/JpegDecoder.h"
#include "bench/PhotoFile.h"
#include "bench/RatioRow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {
const PhotoFile& uprightPhoto()
{
    static const PhotoFile photo(1);
    return photo;
}

// The same photo as a phone stores a portrait: lying on its side, to be turned a quarter clockwise.
const PhotoFile& lyingPhoto()
{
    static const PhotoFile photo(6);
    return photo;
}

void load(const PhotoFile& photo)
{
    Bitmap picture = decodeJpegFile(photo.path());
    benchmark::DoNotOptimize(picture.data());
}

// The plainest decode: libjpeg's defaults, RGB rows read from the file into one buffer.
void decodeWithLibjpegAlone()
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(uprightPhoto().path().c_str(), "rb"), std::fclose);
    if (!file) std::abort();
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    std::vector<JSAMPLE> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {pixels.data() + stride * info.output_scanline};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.data());
}

const bool registered = addRatioRow({"decodeJpegFile", "libjpeg alone, 12 MP into an RGB buffer", 1.1},
                                    [] { load(uprightPhoto()); }, decodeWithLibjpegAlone);
const bool turnedRegistered = addRatioRow({"decodeJpegFile, EXIF orientation 6", "the same photo with orientation 1", 1.15},
                                          [] { load(lyingPhoto()); }, [] { load(uprightPhoto()); });
}  // namespace
