#include "icon/IconPngImage.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// libpng reports a fatal error by calling the error function, which must not return. It jumps
// back to the setjmp of the stage that called libpng, which returns false, so no C++ exception
// ever unwinds through libpng's C frames. The stages hold only trivially destructible locals,
// so the jump skips no destructor.
[[noreturn]] void jumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Warnings (a damaged ancillary chunk, which libpng drops) are never printed.
void stayQuiet(png_structp, png_const_charp) {}

struct MemorySource {
    Bytes bytes;
    std::size_t at = 0;
};

// A request for more bytes than are left means the image is cut short.
void readFromMemory(png_structp png, png_bytep into, std::size_t length)
{
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) png_error(png, "image cut short");
    std::memcpy(into, source->bytes.data() + source->at, length);
    source->at += length;
}

class PngReader {
public:
    explicit PngReader(Bytes image) : source_{image}
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, stayQuiet);
        if (png_ == nullptr) return;
        info_ = png_create_info_struct(png_);
        png_set_read_fn(png_, &source_, readFromMemory);
        png_set_user_limits(png_, kLargestIconImageSide, kLargestIconImageSide);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool created() const { return info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    MemorySource source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

bool readHeader(PngReader& reader)
{
    if (setjmp(png_jmpbuf(reader.png()))) return false;
    png_read_info(reader.png(), reader.info());
    return true;
}

// Reads the header and asks libpng for 8-bit RGBA rows whatever the image holds. The filler
// acts only on rows that have no alpha by then, so a transparency chunk's alpha is kept.
bool readHeaderAsRgba(PngReader& reader)
{
    if (setjmp(png_jmpbuf(reader.png()))) return false;
    png_read_info(reader.png(), reader.info());
    png_set_expand(reader.png());
    png_set_scale_16(reader.png());
    png_set_gray_to_rgb(reader.png());
    png_set_add_alpha(reader.png(), 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(reader.png());
    png_read_update_info(reader.png(), reader.info());
    return true;
}

bool readRows(PngReader& reader, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(reader.png()))) return false;
    png_read_image(reader.png(), rows);
    return true;
}
}  // namespace

bool isPngImage(Bytes image)
{
    return image.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), image.begin());
}

std::optional<IconImageShape> readPngImageShape(Bytes image)
{
    PngReader reader(image);
    if (!reader.created() || !readHeader(reader)) return std::nullopt;
    const png_structp png = reader.png();
    const png_infop info = reader.info();
    return IconImageShape{static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)),
                          png_get_bit_depth(png, info) * png_get_channels(png, info)};
}

std::optional<RgbaImage> decodePngImage(Bytes image)
{
    PngReader reader(image);
    if (!reader.created() || !readHeaderAsRgba(reader)) return std::nullopt;
    RgbaImage decoded;
    decoded.width = static_cast<int>(png_get_image_width(reader.png(), reader.info()));
    decoded.height = static_cast<int>(png_get_image_height(reader.png(), reader.info()));
    const std::size_t rowBytes = static_cast<std::size_t>(decoded.width) * 4;
    // The rows are allocated as four bytes a pixel, so libpng must deliver exactly that.
    if (png_get_bit_depth(reader.png(), reader.info()) != 8 || png_get_channels(reader.png(), reader.info()) != 4 ||
        png_get_rowbytes(reader.png(), reader.info()) != rowBytes)
        return std::nullopt;

    decoded.rgba.resize(rowBytes * static_cast<std::size_t>(decoded.height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(decoded.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = decoded.rgba.data() + y * rowBytes;
    if (!readRows(reader, rows.data())) return std::nullopt;
    return decoded;
}
