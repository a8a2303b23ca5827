#include "FuzzCheck.h"

#include "picturefiles/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <jpeglib.h>

namespace {
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
void stayQuiet(j_common_ptr) {}

// The picture size the header declares, read by libjpeg as the decoder reads it; 0 × 0 when
// the header does not read, which the decoder refuses as quickly.
std::pair<std::int64_t, std::int64_t> declaredSize(const std::uint8_t* data, std::size_t size)
{
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.output_message = stayQuiet;
    std::pair<std::int64_t, std::int64_t> declared{0, 0};
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data, size);
        jpeg_read_header(&info, TRUE);
        declared = {info.image_width, info.image_height};
    }
    jpeg_destroy_decompress(&info);
    return declared;
}
}  // namespace

// The picture loader's JPEG path on any bytes, EXIF orientation included: a picture within the
// bound, or a PlatformError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [width, height] = declaredSize(data, size);
    if (!isFuzzedSize(width, height)) return 0;
    try {
        const Bitmap picture = decodeJpeg({data, size});
        requireLoadablePicture(picture);
        require((picture.width() == width && picture.height() == height) ||
                    (picture.width() == height && picture.height() == width),
                "a picture turned by its EXIF keeps the declared sides, swapped or not");
    } catch (const PlatformError&) {
    }
    return 0;
}
