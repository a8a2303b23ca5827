#pragma once
// JPEG files made in code with libjpeg's own compressor, for the decoder's tests and the seed
// corpus of its fuzz target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace jpegfixtures {
using Bytes = std::vector<std::uint8_t>;

// A picture to encode: components samples a pixel, row by row, in the given colour space.
struct Source {
    int width;
    int height;
    int components;
    J_COLOR_SPACE space;
    Bytes samples;
};

inline Source pattern(int width, int height, int components, J_COLOR_SPACE space)
{
    Source source{width, height, components, space, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                source.samples.push_back(static_cast<std::uint8_t>((x * 37 + y * 11 + c * 85 + x * y) & 0xFF));
    return source;
}

// How the compressor stores the picture; the defaults are libjpeg's (baseline Huffman, 4:2:0).
struct Encoding {
    bool progressive = false;
    int quality = 90;
    J_COLOR_SPACE stored = JCS_UNKNOWN;  // unknown: libjpeg's choice for the input space
    bool arithmetic = false;
    unsigned restartRows = 0;
    bool fullChroma = false;  // every component at full resolution (4:4:4)
    std::vector<Bytes> app1{};  // the data of APP1 segments written after the header, in order
};

inline Bytes encode(const Source& source, const Encoding& how = {})
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(source.width);
    info.image_height = static_cast<JDIMENSION>(source.height);
    info.input_components = source.components;
    info.in_color_space = source.space;
    jpeg_set_defaults(&info);
    if (how.stored != JCS_UNKNOWN) jpeg_set_colorspace(&info, how.stored);
    jpeg_set_quality(&info, how.quality, TRUE);
    if (how.progressive) jpeg_simple_progression(&info);
    info.arith_code = how.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = static_cast<int>(how.restartRows);
    if (how.fullChroma)
        for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    for (const Bytes& segment : how.app1)
        jpeg_write_marker(&info, JPEG_APP0 + 1, segment.data(), static_cast<unsigned>(segment.size()));
    const std::size_t rowSize = static_cast<std::size_t>(source.width) * source.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(source.samples.data() + info.next_scanline * rowSize);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// The data of an EXIF APP1 segment: "Exif\0\0", then a TIFF header in big-endian ("MM") or
// little-endian ("II") order and a first IFD holding an image width tag and the orientation tag.
inline Bytes exifSegment(int orientation, bool bigEndian)
{
    Bytes bytes{'E', 'x', 'i', 'f', 0, 0};
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back((value >> (8 * (bigEndian ? size - 1 - i : i))) & 0xFF);
    };
    bytes.push_back(bigEndian ? 'M' : 'I');
    bytes.push_back(bigEndian ? 'M' : 'I');
    put(42, 2);
    put(8, 4);  // the first IFD follows the header
    put(2, 2);  // two entries: tag, type (3 SHORT, 4 LONG), count, value
    put(0x0100, 2), put(4, 2), put(1, 4), put(640, 4);
    put(0x0112, 2), put(3, 2), put(1, 4), put(static_cast<std::uint32_t>(orientation), 2), put(0, 2);
    put(0, 4);  // no next IFD
    return bytes;
}

inline Bytes prefix(const Bytes& bytes, std::size_t size)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

// Offset of the first marker 0xFF code in a JPEG stream.
inline std::size_t markerOffset(const Bytes& bytes, std::uint8_t code)
{
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == code) return i;
    return bytes.size();
}
}  // namespace jpegfixtures
