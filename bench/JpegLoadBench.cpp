#include "app/JpegDecoder.h"
#include "bench/RatioRow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

namespace {
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A 12-megapixel photo-sized JPEG, written once into a temporary file that goes with the run.
// Smooth gradients with a fine pattern over them, so that decoding has real detail to do.
class PhotoFile {
public:
    PhotoFile()
    {
        char name[] = "/tmp/pixen-bench-XXXXXX.jpg";
        const int descriptor = mkstemps(name, 4);
        if (descriptor < 0) std::abort();
        path_ = name;
        File file(fdopen(descriptor, "wb"), std::fclose);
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
        std::vector<JSAMPLE> row(static_cast<std::size_t>(kWidth) * 3);
        while (info.next_scanline < info.image_height) {
            const int y = static_cast<int>(info.next_scanline);
            for (int x = 0; x < kWidth; ++x) {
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
    ~PhotoFile() { std::remove(path_.c_str()); }
    PhotoFile(const PhotoFile&) = delete;
    PhotoFile& operator=(const PhotoFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& photoPath()
{
    static const PhotoFile photo;
    return photo.path();
}

void loadWithDecoder()
{
    Bitmap picture = decodeJpegFile(photoPath());
    benchmark::DoNotOptimize(picture.data());
}

// The plainest decode: libjpeg's defaults, RGB rows read from the file into one buffer.
void decodeWithLibjpegAlone()
{
    File file(std::fopen(photoPath().c_str(), "rb"), std::fclose);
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
                                    loadWithDecoder, decodeWithLibjpegAlone);
}  // namespace
