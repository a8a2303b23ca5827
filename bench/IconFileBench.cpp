#include "bench/RatioRow.h"
#include "icon/IconCanvas.h"
#include "icon/IconFileReader.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kIconPixels = kIconSide * kIconSide;

// A drawing as a pupil makes one: bands of the sixteen palette colours, and one row of colours
// from the colour dialog, which the file reduces to their nearest.
Bitmap paintedModel()
{
    Bitmap model(kIconSide, kIconSide, kWhite);
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x)
            model.setPixel(x, y, y == 7 ? rgbColor(8 * x, 99, 200) : kIconFileColors[(x + y) / 4 % 16]);
    return model;
}

// A 32 × 32 RGBA image with every level of alpha, as libpng writes it.
Bytes pngImage()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x)
            rgba.insert(rgba.end(), {std::uint8_t(8 * x), std::uint8_t(8 * y), 0x80, std::uint8_t(x * y)});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kIconSide;
    image.height = kIconSide;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) std::abort();
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) std::abort();
    png.resize(size);
    return png;
}

// An icon file whose one image is the PNG image.
Bytes iconFileHolding(const Bytes& png)
{
    Bytes file{0, 0, 1, 0, 1, 0, kIconSide, kIconSide, 0, 0, 1, 0, 32, 0};
    for (std::uint32_t field : {static_cast<std::uint32_t>(png.size()), 22u})
        for (int shift = 0; shift < 32; shift += 8) file.push_back((field >> shift) & 0xFF);
    file.insert(file.end(), png.begin(), png.end());
    return file;
}

// The same PNG image decoded by libpng's own simplest interface into RGBA.
void decodeWithLibpngAlone(const Bytes& png)
{
    static std::vector<std::uint8_t> rgba(kIconPixels * 4);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) std::abort();
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) std::abort();
    benchmark::DoNotOptimize(rgba.data());
}

void keep(const Bitmap& preview)
{
    benchmark::DoNotOptimize(preview.data());
    benchmark::ClobberMemory();
}

const Bitmap model = paintedModel();
const Bytes savedIcon = encodeIconFile(model);
const Bytes png = pngImage();
const Bytes pngIcon = iconFileHolding(png);

// A copy of 1024 pixels takes well under a tenth of a microsecond, so the pixel rows' ratios are
// large; the file's fixed work (its header, the colour table, the nearest colour of each cell)
// does not shrink with the picture.
const bool registered[] = {
    addPixelRow({"encodeIconFile", "copying the same pixels", 400}, kIconPixels,
                [] {
                    const Bytes file = encodeIconFile(model);
                    benchmark::DoNotOptimize(file.data());
                }),
    addPixelRow({"decodeIconPreview", "copying the same pixels", 75}, kIconPixels,
                [] { keep(decodeIconPreview(savedIcon)); }),
    addRatioRow({"decodeIconPreviewPng", "the PNG image decoded by libpng alone", 1.6},
                [] { keep(decodeIconPreview(pngIcon)); }, [] { decodeWithLibpngAlone(png); }),
};
}  // namespace
