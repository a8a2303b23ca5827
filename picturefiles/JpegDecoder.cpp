#include "picturefiles/JpegDecoder.h"

#include "picturefiles/ExifOrientation.h"
#include "picturefiles/PictureFileErrors.h"
#include "picturefiles/PictureOrientation.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <sys/stat.h>

// JCS_EXT_RGBX writes the bytes R, G, B, X: one little-endian colour value 0xXXBBGGRR.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(ColorValue) == 4);

namespace {
// libjpeg reports a fatal error by calling error_exit, which must not return. It jumps back to
// the setjmp of the stage that called libjpeg, which returns false for its caller to throw, so no
// C++ exception ever unwinds through libjpeg's C frames. The stages hold only trivially
// destructible locals, so the jump skips no destructor.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Warnings are counted by libjpeg's own emit_message but never printed.
void stayQuiet(j_common_ptr) {}

class Decompressor {
public:
    Decompressor()
    {
        info_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = jumpOnError;
        error_.manager.output_message = stayQuiet;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& info() { return info_; }
    std::jmp_buf& jump() { return error_.jump; }
    PlatformError error() const { return PlatformError("JPEG エラー #" + std::to_string(error_.manager.msg_code)); }

private:
    // Zeroed, so that destroying is safe even when creating failed half-way.
    jpeg_decompress_struct info_{};
    ErrorJump error_{};
};

bool isCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Reads the header, keeping the APP1 segments for their EXIF, and chooses the output: full size,
// accurate DCT, smooth upsampling; CMYK kept as four bytes a pixel (converted afterwards), every
// other space as RGB plus a filler byte.
bool readHeader(Decompressor& decompressor, std::span<const std::uint8_t> bytes)
{
    jpeg_decompress_struct& info = decompressor.info();
    if (setjmp(decompressor.jump())) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.quantize_colors = FALSE;
    info.out_color_space = isCmyk(info.jpeg_color_space) ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_calc_output_dimensions(&info);
    return true;
}

// The orientation of the first EXIF segment; a picture without one is shown as stored.
int orientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1) continue;
        if (const std::optional<int> orientation = exifOrientation({marker->data, marker->data_length}))
            return *orientation;
    }
    return kStoredOrientation;
}

// CMYK pixels are stored as Adobe software writes them, each ink inverted (255 = no ink), which
// is also what libjpeg's own compressor marks with its Adobe marker; without that marker the
// values are plain ink amounts.
void convertCmykRow(ColorValue* row, int width, bool inverted)
{
    for (int x = 0; x < width; ++x) {
        const auto* cmyk = reinterpret_cast<const unsigned char*>(row + x);
        int ink[4];
        for (int i = 0; i < 4; ++i) ink[i] = inverted ? cmyk[i] : 255 - cmyk[i];
        auto component = [&](int i) { return (ink[i] * ink[3] + 127) / 255; };
        row[x] = rgbColor(component(0), component(1), component(2));
    }
}

// Rows decoded at a time before they are placed in the bitmap: enough that a turned picture's
// columns are written a cache line at a time, few enough that the band stays in the cache. Even
// for the widest picture libjpeg decodes (65500 pixels) the band is only 4 MiB.
constexpr int kBandRows = 16;

// Decodes the rows a band at a time and places each band in the bitmap, which has the oriented
// sides, turning it as the orientation says. An upright picture's rows are the bitmap's own rows:
// libjpeg decodes straight into them, which spares copying every pixel from the band.
bool readPixels(Decompressor& decompressor, std::span<ColorValue> band, Bitmap& bitmap, int orientation)
{
    jpeg_decompress_struct& info = decompressor.info();
    if (setjmp(decompressor.jump())) return false;
    jpeg_start_decompress(&info);
    const bool cmyk = info.out_color_space == JCS_CMYK;
    const bool invertedInk = info.saw_Adobe_marker;
    const bool upright = orientation == kStoredOrientation;
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    while (static_cast<int>(info.output_scanline) < height) {
        const int firstRow = static_cast<int>(info.output_scanline);
        const int count = std::min(kBandRows, height - firstRow);
        ColorValue* const decoded = upright ? bitmap.scanLine(firstRow) : band.data();
        JSAMPROW rows[kBandRows];
        for (int i = 0; i < count; ++i) rows[i] = reinterpret_cast<JSAMPROW>(decoded + static_cast<std::size_t>(i) * width);
        // libjpeg hands out at most a few rows a call.
        for (int done = 0; done < count; done = static_cast<int>(info.output_scanline) - firstRow)
            jpeg_read_scanlines(&info, rows + done, static_cast<JDIMENSION>(count - done));
        for (int i = 0; i < count; ++i) {
            ColorValue* row = decoded + static_cast<std::size_t>(i) * width;
            if (cmyk) {
                convertCmykRow(row, width, invertedInk);
            } else {
                for (int x = 0; x < width; ++x) row[x] &= kColorMask;
            }
        }
        if (!upright) placeStoredRows(bitmap, orientation, firstRow, band.first(static_cast<std::size_t>(count) * width));
    }
    // Whatever follows the last row is not read: the picture is complete.
    return true;
}

std::vector<std::uint8_t> readWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw cannotOpenFileError(path);
    // Room for the whole file from the start: a buffer grown as it is read takes new memory at
    // each step, and the first touch of new pages costs more than the copying.
    std::vector<std::uint8_t> bytes;
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t chunk[65536];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + count);
    if (std::ferror(file.get())) throw cannotOpenFileError(path);
    return bytes;
}
}  // namespace

Bitmap decodeJpeg(std::span<const std::uint8_t> bytes)
{
    Decompressor decompressor;
    if (!readHeader(decompressor, bytes)) throw decompressor.error();
    const jpeg_decompress_struct& info = decompressor.info();
    checkPictureSize(info.output_width, info.output_height);
    const int orientation = orientationOf(info);
    const PictureSides sides =
        orientedSides(static_cast<int>(info.output_width), static_cast<int>(info.output_height), orientation);
    // Every pixel is placed from the decoded rows, so the bitmap is not filled first.
    Bitmap bitmap = Bitmap::forOverwrite(sides.width, sides.height);
    // An upright picture is decoded straight into the bitmap; only a turned one needs the band.
    std::vector<ColorValue> band(orientation == kStoredOrientation ? 0 : static_cast<std::size_t>(kBandRows) * info.output_width);
    if (!readPixels(decompressor, band, bitmap, orientation)) throw decompressor.error();
    bitmap.markDamaged(bitmap.bounds());
    return bitmap;
}

Bitmap decodeJpegFile(const std::string& path) { return decodeJpeg(readWholeFile(path)); }
