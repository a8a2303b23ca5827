#include "picturefiles/JpegDecoder.h"
#include "bench/PhotoFile.h"
#include "bench/RatioRow.h"
#include "platform/PixelStorage.h"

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

// libjpeg set up as the loader sets it up: RGB plus a filler byte, accurate DCT, smooth upsampling.
struct LibjpegDecode {
    explicit LibjpegDecode(const PhotoFile& photo) : file(std::fopen(photo.path().c_str(), "rb"), std::fclose)
    {
        if (!file) std::abort();
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file.get());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_RGBX;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&info);
    }
    ~LibjpegDecode()
    {
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
    }
    LibjpegDecode(const LibjpegDecode&) = delete;
    LibjpegDecode& operator=(const LibjpegDecode&) = delete;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
};

// Decodes every row into pixels, four bytes a pixel, letting each call hand out as many rows as
// libjpeg gives at a time.
void readAllRows(LibjpegDecode& decode, JSAMPLE* pixels)
{
    jpeg_decompress_struct& info = decode.info;
    const std::size_t stride = std::size_t{4} * info.output_width;
    std::vector<JSAMPROW> rows(info.output_height);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + stride * y;
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
}

constexpr std::size_t kPhotoBytes = std::size_t{PhotoFile::kWidth} * PhotoFile::kHeight * 4;

// Into memory allocated and written once before the rounds, so that none of its pages is new to
// the process: libjpeg's own work and nothing else.
void decodeWithLibjpegIntoTouchedMemory()
{
    static std::vector<JSAMPLE> pixels(kPhotoBytes, 0);
    LibjpegDecode decode(uprightPhoto());
    readAllRows(decode, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
}

// Into memory new to each round, taken as a bitmap takes its pixels (in huge pages where the
// system offers them) and written first by libjpeg: what any loader that returns a new picture
// pays for its memory, beside libjpeg's own work.
void decodeWithLibjpegIntoNewPixelMemory()
{
    PixelVector<JSAMPLE> pixels(kPhotoBytes);
    LibjpegDecode decode(uprightPhoto());
    readAllRows(decode, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
}

// Into a zero-filled buffer new to each round, as a program that allocates its picture plainly
// does: the kernel's first touch of every page is in the time.
void decodeWithLibjpegIntoZeroFilledVector()
{
    std::vector<JSAMPLE> pixels(kPhotoBytes);
    LibjpegDecode decode(uprightPhoto());
    readAllRows(decode, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
}

const bool registered[] = {
    addRatioRow({"decodeJpegFile", "libjpeg alone, 12 MP into touched memory", 1.1}, [] { load(uprightPhoto()); },
                decodeWithLibjpegIntoTouchedMemory),
    addRatioRow({"decodeJpegFile", "the same into new pixel memory", 1.1}, [] { load(uprightPhoto()); },
                decodeWithLibjpegIntoNewPixelMemory),
    addRatioRow({"decodeJpegFile", "the same into a new zero-filled vector", 0}, [] { load(uprightPhoto()); },
                decodeWithLibjpegIntoZeroFilledVector),
};
const bool turnedRegistered = addRatioRow({"decodeJpegFile, EXIF orientation 6", "the same photo with orientation 1", 1.15},
                                          [] { load(lyingPhoto()); }, [] { load(uprightPhoto()); });
}  // namespace
