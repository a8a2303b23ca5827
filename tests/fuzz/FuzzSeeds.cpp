// Writes the seed files of every fuzz target's corpus into the folder given (tests/fuzz):
// small valid files of each kind the readers meet, and broken files like those the tests
// build. libFuzzer starts its campaigns from them and the regression run replays them.
//   build/tests/fuzz/fuzz_seeds tests/fuzz
#include "JpegFixtures.h"
#include "LittleEndianBytes.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileWriter.h"
#include "sound/SoundWavFile.h"

#include <QBuffer>
#include <QImage>
#include <sndfile.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {
using namespace jpegfixtures;

// Folder every seed is written under. main sets it from its one argument before any writer runs,
// and writeSeed reads it, so no writer may be called before that.
std::filesystem::path corpusFolder;

// Writes the bytes to corpusFolder/target/seed-name, creating the folders as needed. A file
// already there under that name is replaced; files of other names in the folder are left as they
// are.
void writeSeed(const std::string& target, const std::string& name, const Bytes& bytes)
{
    const std::filesystem::path folder = corpusFolder / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ("seed-" + name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeTextSeeds(const std::string& target, const std::vector<std::pair<std::string, std::string>>& texts)
{
    // Each text's characters become the seed's bytes as they stand, with no terminating NUL added.
    // Texts built with an explicit length keep their inner NUL bytes.
    for (const auto& [name, text] : texts) writeSeed(target, name, Bytes(text.begin(), text.end()));
}

// Takes the first part by value and appends to that copy, so calls nest, as in concat(concat(a,
// b), c), without changing any argument.
Bytes concat(Bytes bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// Rows of patterned bytes, each padded to whole 32-bit words as DIBs store them.
Bytes patternRows(int width, int height, int bitsPerPixel)
{
    // Bits per row are rounded up to a multiple of 32, then turned into bytes. For example, 13
    // pixels at 24 bits give (312 + 31) / 32 * 4 = 40 bytes, and at 1 bit they give (13 + 31) / 32
    // * 4 = 4.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
    Bytes rows;
    for (int y = 0; y < height; ++y)
        for (std::size_t x = 0; x < rowBytes; ++x) rows.push_back(static_cast<std::uint8_t>(x * 37 + y * 11 + x * y));
    return rows;
}

Bytes colourTable(int entries)
{
    Bytes table;
    // Each entry is one 32-bit value. Every part is masked to 8 bits and shifted at most 16
    // places, so the top byte of each entry stays 0.
    for (int i = 0; i < entries; ++i) put32(table, ((i * 0x35) & 0xFF) | ((i * 0x65 + 7) & 0xFF) << 8 | ((i * 29 + 200) & 0xFF) << 16);
    return table;
}

// Encodes the image with Qt's writer for the named format into an in-memory buffer, and returns
// whatever that writer put there.
Bytes savedByQt(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(data.begin(), data.end());
}

QImage patternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 37, y * 11, x * y, (x + y) * 16));
    return image;
}

void writeJpegSeeds()
{
    const Bytes rgb = encode(pattern(17, 9, 3, JCS_RGB));
    const Bytes progressive = encode(pattern(33, 20, 3, JCS_RGB), {.progressive = true});
    const Bytes cmyk = encode(pattern(16, 16, 4, JCS_CMYK), {.stored = JCS_CMYK});
    Bytes cmykWithoutAdobeMarker = cmyk;  // plain ink amounts instead of Adobe's inverted ones
    const std::size_t adobe = markerOffset(cmyk, 0xEE);
    // The Adobe segment is cut out whole. The span removed is the two marker bytes plus the
    // big-endian length stored right after them, a length that counts its own two bytes.
    cmykWithoutAdobeMarker.erase(cmykWithoutAdobeMarker.begin() + static_cast<std::ptrdiff_t>(adobe),
                                 cmykWithoutAdobeMarker.begin() + static_cast<std::ptrdiff_t>(adobe + 2 + cmyk[adobe + 2] * 256 + cmyk[adobe + 3]));
    Bytes strayRestart = encode(pattern(64, 64, 3, JCS_RGB));
    const std::size_t scan = markerOffset(strayRestart, 0xDA);
    // Two bytes inside the coded data, 40 bytes past the start-of-scan marker, become a restart
    // marker, so the decoder meets a marker in the middle of a scan.
    strayRestart[scan + 40] = 0xFF;
    strayRestart[scan + 41] = 0xD3;
    Bytes hugeHeader = encode(pattern(8, 8, 3, JCS_RGB));
    const std::size_t frame = markerOffset(hugeHeader, 0xC0);
    // In a baseline frame header the height sits 5 bytes and the width 7 bytes past the marker,
    // high byte first. Both become 60000, declaring 60000 × 60000 over the data of an 8 × 8
    // picture.
    for (std::size_t field : {frame + 5, frame + 7}) {
        hugeHeader[field] = 60000 >> 8;
        hugeHeader[field + 1] = 60000 & 0xFF;
    }
    const Bytes small = encode(pattern(8, 8, 3, JCS_RGB));
    // The explicit length of 41 keeps the NUL between the namespace and the packet; a plain C
    // string would end at that NUL.
    const std::string xmp("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41);
    Bytes exifCut = exifSegment(6, true);
    // Keeps only the first 30 bytes of the EXIF segment, so its contents end early.
    exifCut.resize(30);
    Bytes exifIfdOutside = exifSegment(6, false);
    exifIfdOutside[10] = exifIfdOutside[11] = exifIfdOutside[12] = 0xFF;
    const std::pair<const char*, Bytes> seeds[] = {
        {"colour.jpg", rgb},
        {"one-pixel.jpg", encode(pattern(1, 1, 3, JCS_RGB), {.quality = 100})},
        {"full-chroma.jpg", encode(pattern(17, 9, 3, JCS_RGB), {.fullChroma = true})},
        {"progressive.jpg", progressive},
        {"grayscale.jpg", encode(pattern(17, 9, 1, JCS_GRAYSCALE))},
        {"progressive-grayscale.jpg", encode(pattern(33, 20, 1, JCS_GRAYSCALE), {.progressive = true})},
        {"cmyk.jpg", cmyk},
        {"cmyk-without-adobe-marker.jpg", cmykWithoutAdobeMarker},
        {"ycck.jpg", encode(pattern(16, 16, 4, JCS_CMYK), {.stored = JCS_YCCK})},
        {"arithmetic.jpg", encode(pattern(17, 9, 3, JCS_RGB), {.arithmetic = true})},
        {"arithmetic-progressive.jpg", encode(pattern(33, 20, 3, JCS_RGB), {.progressive = true, .arithmetic = true})},
        {"restart-intervals.jpg", encode(pattern(32, 32, 3, JCS_RGB), {.restartRows = 1})},
        {"two-components.jpg", encode(pattern(8, 8, 2, JCS_UNKNOWN))},
        {"empty.jpg", {}},
        {"garbage.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
        {"cut-after-app0.jpg", prefix(small, markerOffset(small, 0xDB))},
        {"cut-inside-frame.jpg", prefix(small, markerOffset(small, 0xC0) + 6)},
        {"cut-in-half.jpg", prefix(rgb, rgb.size() / 2)},
        {"progressive-cut.jpg", prefix(progressive, progressive.size() - 200)},
        {"stray-restart-marker.jpg", strayRestart},
        {"huge-header.jpg", hugeHeader},
        {"exif-after-xmp.jpg", encode(pattern(17, 9, 3, JCS_RGB), {.app1 = {Bytes(xmp.begin(), xmp.end()), exifSegment(8, false)}})},
        {"exif-cut-short.jpg", encode(pattern(17, 9, 3, JCS_RGB), {.app1 = {exifCut}})},
        {"exif-ifd-outside.jpg", encode(pattern(17, 9, 3, JCS_RGB), {.app1 = {exifIfdOutside}})},
        {"exif-progressive-several-bands.jpg", encode(pattern(20, 40, 3, JCS_RGB), {.progressive = true, .app1 = {exifSegment(7, true)}})},
        {"exif-cmyk.jpg", encode(pattern(16, 16, 4, JCS_CMYK), {.stored = JCS_CMYK, .app1 = {exifSegment(5, false)}})},
    };
    for (const auto& [name, bytes] : seeds) writeSeed("jpeg", name, bytes);
    // Every orientation, in alternating byte orders.
    for (int orientation = 1; orientation <= 8; ++orientation)
        writeSeed("jpeg", "exif-orientation-" + std::to_string(orientation) + ".jpg",
                  encode(pattern(17, 9, 3, JCS_RGB), {.app1 = {exifSegment(orientation, orientation % 2 == 0)}}));
}

// A BMP file: file header, an info header of headerSize bytes (12: the OS/2 core header),
// whatever follows it (colour table or bit masks), then the pixel data.
struct BmpFile {
    // Value written into the info header's first field. 12 selects the short core layout; any
    // other value selects the 40-byte layout, padded with zeros or cut to this many bytes.
    std::uint32_t headerSize = 40;
    std::int32_t width = 13;
    // Signed. A negative height is written as its two's-complement bits, which marks a top-down
    // picture.
    std::int32_t height = 7;
    int bitsPerPixel = 24;
    std::uint32_t compression = 0;
    // Bytes placed between the info header and the pixels, such as a colour table or BITFIELDS
    // masks. They are counted into the pixel-data offset.
    Bytes afterHeader{};
    // Its size goes into both the header's image-size field and the file-size field, so a file
    // with no pixels declares a size of 0 for them.
    Bytes pixels{};
    Bytes headerMasks{};  // red, green, blue and alpha masks inside a version 4 or 5 header

    Bytes bytes() const
    {
        Bytes info;
        put32(info, headerSize);
        // The core header holds width, height, planes and bit count as 16-bit fields, and nothing
        // more.
        if (headerSize == 12) {
            put16(info, static_cast<std::uint32_t>(width));
            put16(info, static_cast<std::uint32_t>(height));
            put16(info, 1);
            put16(info, bitsPerPixel);
        } else {
            put32(info, static_cast<std::uint32_t>(width));
            put32(info, static_cast<std::uint32_t>(height));
            put16(info, 1);
            put16(info, bitsPerPixel);
            put32(info, compression);
            put32(info, static_cast<std::uint32_t>(pixels.size()));
            for (std::uint32_t field : {2835, 2835, 0, 0}) put32(info, field);
            info = concat(info, headerMasks);
            // With no masks the fields above fill exactly 40 bytes, so a 40-byte header comes out
            // unchanged. A 108-byte header gets 16 bytes of masks at offset 40, then zeros up to
            // 108.
            info.resize(headerSize, 0);
        }
        // Pixel data starts after the 14-byte file header, the info header and afterHeader. That
        // is 54 for the default 24-bit file, and 14 + 40 + 1024 = 1078 for an 8-bit file with 256
        // table entries.
        const auto offset = static_cast<std::uint32_t>(14 + info.size() + afterHeader.size());
        Bytes file{'B', 'M'};
        // The file-size field is that offset plus the pixel bytes: 54 + 7 × 40 = 334 for the
        // default 13 × 7 file.
        put32(file, offset + static_cast<std::uint32_t>(pixels.size()));
        put32(file, 0);
        put32(file, offset);
        return concat(concat(concat(file, info), afterHeader), pixels);
    }
};

// Each value becomes one 32-bit field, for the bytes after a BITFIELDS header or inside a version
// 4 or 5 header.
Bytes masks(std::initializer_list<std::uint32_t> values)
{
    Bytes bytes;
    for (std::uint32_t value : values) put32(bytes, value);
    return bytes;
}

// Run-length rows of 8 or 4 bits a pixel: encoded runs, a literal run, a skip, line ends and
// the end of the picture.
Bytes runLengthPixels(int height)
{
    Bytes pixels{};
    for (int y = 0; y < height; ++y) {
        // Each row is 10 bytes plus a 2-byte line end. The absolute run of 3 carries one zero pad,
        // which makes its length even when read as 8-bit data.
        pixels.insert(pixels.end(), {4, static_cast<std::uint8_t>(y * 17), 0, 3, 1, 2, 3, 0, 3, 0x12});
        // The escape 0, 2 is followed by the skip's right and down distances, here 1 and 1. It
        // adds 4 bytes, so 7 rows give 7 × 12 + 4 + 2 = 90 bytes with the end marker.
        if (y == 2) pixels.insert(pixels.end(), {0, 2, 1, 1});
        pixels.insert(pixels.end(), {0, 0});
    }
    pixels.insert(pixels.end(), {0, 1});
    return pixels;
}

void writeBmpSeeds()
{
    const int w = 13;
    const int h = 7;
    // Declares 12000 × 12000 = 144,000,000 pixels, with no pixel data behind them.
    BmpFile huge{.width = 12000, .height = 12000};
    // Qt writes this 13 × 7 file; its bytes also give the cut-short seed.
    const Bytes valid = savedByQt(patternImage(w, h, QImage::Format_RGB32), "BMP");
    // width-zero carries 24-bit rows of a one-pixel width, 4 bytes each. smallest-height is
    // INT32_MIN, whose negation does not fit in 32 bits. jpeg-inside and signature-only put a .bmp
    // name on bytes that are not a whole BMP.
    const std::pair<const char*, Bytes> seeds[] = {
        {"qt-24-bit.bmp", valid},
        {"1-bit.bmp", BmpFile{.bitsPerPixel = 1, .afterHeader = colourTable(2), .pixels = patternRows(w, h, 1)}.bytes()},
        {"8-bit.bmp", BmpFile{.bitsPerPixel = 8, .afterHeader = colourTable(256), .pixels = patternRows(w, h, 8)}.bytes()},
        {"4-bit.bmp", BmpFile{.bitsPerPixel = 4, .afterHeader = colourTable(16), .pixels = patternRows(w, h, 4)}.bytes()},
        {"rle8.bmp", BmpFile{.bitsPerPixel = 8, .compression = 1, .afterHeader = colourTable(256), .pixels = runLengthPixels(h)}.bytes()},
        {"rle4.bmp", BmpFile{.bitsPerPixel = 4, .compression = 2, .afterHeader = colourTable(16), .pixels = runLengthPixels(h)}.bytes()},
        {"16-bit-555.bmp", BmpFile{.bitsPerPixel = 16, .pixels = patternRows(w, h, 16)}.bytes()},
        {"16-bit-565-bitfields.bmp", BmpFile{.bitsPerPixel = 16, .compression = 3, .afterHeader = masks({0xF800, 0x07E0, 0x001F}), .pixels = patternRows(w, h, 16)}.bytes()},
        {"32-bit-bitfields.bmp", BmpFile{.bitsPerPixel = 32, .compression = 3, .afterHeader = masks({0xFF0000, 0xFF00, 0xFF}), .pixels = patternRows(w, h, 32)}.bytes()},
        {"os2-core-header.bmp", BmpFile{.headerSize = 12, .pixels = patternRows(w, h, 24)}.bytes()},
        {"top-down.bmp", BmpFile{.height = -h, .pixels = patternRows(w, h, 24)}.bytes()},
        {"top-down-huge-header.bmp", BmpFile{.width = 12000, .height = -12000}.bytes()},
        {"smallest-height.bmp", BmpFile{.height = INT32_MIN, .pixels = patternRows(w, 1, 24)}.bytes()},
        {"v4-header.bmp", BmpFile{.headerSize = 108, .bitsPerPixel = 32, .compression = 3, .pixels = patternRows(w, h, 32), .headerMasks = masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000})}.bytes()},
        {"v5-header.bmp", BmpFile{.headerSize = 124, .bitsPerPixel = 24, .pixels = patternRows(w, h, 24)}.bytes()},
        {"pixels-cut-short.bmp", prefix(valid, valid.size() - 30)},
        {"width-zero.bmp", BmpFile{.width = 0, .pixels = patternRows(1, h, 24)}.bytes()},
        {"huge-header.bmp", huge.bytes()},
        {"jpeg-inside.bmp", encode(pattern(10, 10, 3, JCS_RGB))},
        {"signature-only.bmp", {'B', 'M'}},
    };
    for (const auto& [name, bytes] : seeds) writeSeed("bmp", name, bytes);
}

// One icon image as a DIB with patterned colours and mask; 32-bit images get varied alpha.
Bytes dib(int width, int height, int bitsPerPixel, std::uint32_t headerSize = 40)
{
    Bytes image;
    put32(image, headerSize);
    put32(image, static_cast<std::uint32_t>(width));
    // Icon images declare twice their height: the colour rows, then the 1-bit mask rows, stacked.
    put32(image, static_cast<std::uint32_t>(2 * height));
    put16(image, 1);
    put16(image, bitsPerPixel);
    for (std::uint32_t field : {0, 0, 0, 0}) put32(image, field);
    // The colours-used field is 2, 16 or 256 for 1, 4 or 8 bits, and 0 above that, matching the
    // table appended below.
    put32(image, bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0);
    put32(image, 0);
    // Pads the 40 bytes written so far with zeros up to a 108- or 124-byte header.
    image.resize(headerSize, 0);
    if (bitsPerPixel <= 8) image = concat(image, colourTable(1 << bitsPerPixel));
    // For example, dib(16, 16, 32) is 40 + 16 × 64 + 16 × 4 = 1128 bytes.
    return concat(concat(image, patternRows(width, height, bitsPerPixel)), patternRows(width, height, 1));
}

Bytes icoFile(const std::vector<Bytes>& images, std::uint32_t type = 1)
{
    Bytes file;
    put16(file, 0);
    put16(file, type);
    put16(file, static_cast<std::uint32_t>(images.size()));
    // The first image starts after the 6-byte header and every 16-byte entry: 38 with two images.
    // Each later offset adds the size of the image before it.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const Bytes& image : images) {
        // Every entry claims 32 × 32, colour count 0 and bit count 0, whatever the image holds.
        // Only the image's own header carries its real size.
        file.insert(file.end(), {32, 32, 0, 0});
        put16(file, 1);
        put16(file, 0);
        put32(file, static_cast<std::uint32_t>(image.size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const Bytes& image : images) file = concat(file, image);
    return file;
}

void writeIconSeeds()
{
    // A white kIconSide square with a red diagonal, saved by the program's own icon writer. Every
    // patched seed below starts from this file.
    Bitmap model(kIconSide, kIconSide, kWhite);
    for (int i = 0; i < kIconSide; ++i) model.setPixel(i, i, rgbColor(255, 0, 0));
    const Bytes saved = encodeIconFile(model);
    // Returns a copy of saved with one 32-bit field at the given byte offset replaced.
    auto withField = [&saved](std::size_t at, std::uint32_t value) {
        Bytes file = saved;
        patch32(file, at, value);
        return file;
    };
    // 22 is the 6-byte header plus one 16-byte entry.
    constexpr std::size_t image = 22;  // where the one image of a saved icon starts
    Bytes cutDirectory = saved;
    // Byte 4 is the image count. The file claims two images but is cut to the header, one entry
    // and 10 bytes, so the second entry would be read from those 10 bytes and then run out.
    cutDirectory[4] = 2;
    cutDirectory.resize(6 + 16 + 10);
    const Bytes png = savedByQt(patternImage(32, 32, QImage::Format_ARGB32), "PNG");
    Bytes withoutAlpha = dib(16, 16, 32);  // 32 bits whose alpha bytes are all 0 follow the mask
    // From 43, every fourth byte of the 1024 colour bytes after the 40-byte header is the last
    // byte of a pixel, so all 256 pixels lose theirs.
    for (std::size_t at = 40 + 3; at < 40 + 16 * 16 * 4; at += 4) withoutAlpha[at] = 0;
    // The patched seeds rely on this layout. 14 and 18 are the one entry's size and offset. From
    // image on, in the layout dib writes, +4 is width, +8 height, +12 planes and bit count
    // together (1 | 16 << 16 sets planes 1 and 16 bits at once), +16 compression and +32 colours
    // used. 0xFFFFFFFB is −5 as a signed width.
    const std::pair<const char*, Bytes> seeds[] = {
        {"saved.ico", saved},
        {"1-bit.ico", icoFile({dib(32, 32, 1)})},
        {"8-bit-20x20.ico", icoFile({dib(20, 20, 8)})},
        {"24-bit-13x9.ico", icoFile({dib(13, 9, 24)})},
        {"32-bit-alpha.ico", icoFile({dib(16, 16, 32)})},
        {"32-bit-without-alpha.ico", icoFile({withoutAlpha})},
        {"long-headers.ico", icoFile({dib(16, 16, 4, 108), dib(32, 32, 8, 124)})},
        {"several-images.ico", icoFile({dib(16, 16, 4), dib(32, 32, 4), dib(32, 32, 8), dib(48, 48, 1)})},
        {"png-image.ico", icoFile({png})},
        {"png-and-dib.ico", icoFile({png, dib(16, 16, 4)})},
        {"empty.ico", {}},
        {"five-bytes.ico", {0, 0, 1, 0, 1}},
        {"directory-cut-short.ico", cutDirectory},
        {"image-cut-short.ico", prefix(saved, saved.size() - 1)},
        {"offset-past-end.ico", withField(18, 0xFFFFFFF0)},
        {"entry-shorter-than-image.ico", withField(14, static_cast<std::uint32_t>(saved.size() - image - 1))},
        {"type-0.ico", icoFile({dib(32, 32, 4)}, 0)},
        {"type-2.ico", icoFile({dib(32, 32, 4)}, 2)},
        {"no-image.ico", icoFile({})},
        {"core-header.ico", withField(image, 12)},
        {"header-longer-than-image.ico", withField(image, 0x7FFFFFFF)},
        {"negative-width.ico", withField(image + 4, 0xFFFFFFFB)},
        {"huge-height.ico", withField(image + 8, 0x7FFFFFFE)},
        {"16-bit.ico", withField(image + 12, 1 | 16 << 16)},
        {"compressed.ico", withField(image + 16, 1)},
        {"huge-colour-count.ico", withField(image + 32, 0xFFFFFFFF)},
    };
    for (const auto& [name, bytes] : seeds) writeSeed("icon", name, bytes);
}

// A sound file as libsndfile writes it from interleaved samples, ints left-justified, floats
// within ±1. Only bytes that depend on the samples alone are written: Ogg's stream serial
// numbers are random, and a float file's peak chunk holds the time it was written.
template <typename Value>
Bytes writtenBySndfile(int format, int rate, int channels, const std::vector<Value>& values)
{
    // The name carries the process id, so two seed writers running at once use separate files.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("pixen-sound-seed-" + std::to_string(getpid()));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A format libsndfile cannot write ends the whole program with status 1; seeds already written
    // stay on disk.
    if (file == nullptr) {
        std::fprintf(stderr, "libsndfile cannot write format %x: %s\n", format, sf_strerror(nullptr));
        std::exit(1);
    }
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // Both calls count items, not frames, so values holds channels interleaved items per frame.
    if constexpr (std::is_same_v<Value, float>) sf_write_float(file, values.data(), static_cast<sf_count_t>(values.size()));
    else sf_write_int(file, values.data(), static_cast<sf_count_t>(values.size()));
    sf_close(file);
    std::ifstream in(path, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file is read back whole and then removed, so each call leaves nothing in the temporary
    // folder.
    std::filesystem::remove(path);
    return bytes;
}

std::vector<int> soundPattern(int frames, int channels)
{
    std::vector<int> values;
    // The pattern is computed in int; with at most 600 items it stays under 375 million, far from
    // overflow. It is then shifted 8 places as unsigned, so the low byte is zero: i = 1 gives
    // 41480 << 8 = 10618880.
    for (int i = 0; i < frames * channels; ++i) values.push_back(static_cast<int>(static_cast<unsigned>(i * 40503 + i * i * 977) << 8));
    return values;
}

void writeSoundSeeds()
{
    const Bytes saved8 = wavFileBytes({8000, 3, {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0}});
    const Bytes saved16 = wavFileBytes({11025, 12, {0, 100, 2048, 4095, 3000, 1000, 17, 2222}});
    Bytes stereo = writtenBySndfile(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, soundPattern(40, 2));
    Bytes lowRate = saved16;
    // Offset 24 is where a canonical WAV header keeps its sample rate.
    patch32(lowRate, 24, 999);
    Bytes longHeader = saved16;
    patch32(longHeader, 40, 0x7FFFFFF0);  // the data chunk claims far more than the file holds
    const std::string text = "not a sound";
    // data-cut-short drops 7 bytes, an odd count that cannot end on a whole 4-byte frame of 16-bit
    // stereo. cut-inside-header keeps 30 bytes, which is short of the field at offset 40 that
    // longHeader patches.
    const std::pair<const char*, Bytes> seeds[] = {
        {"saved-8-bit.wav", saved8},
        {"saved-16-bit.wav", saved16},
        {"stereo.wav", stereo},
        {"five-channels-24-bit.wav", writtenBySndfile(SF_FORMAT_WAV | SF_FORMAT_PCM_24, 22050, 5, soundPattern(20, 5))},
        {"32-bit.wav", writtenBySndfile(SF_FORMAT_WAV | SF_FORMAT_PCM_32, 16000, 1, soundPattern(30, 1))},
        {"float.wav", writtenBySndfile(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, std::vector<float>{0.5f, -0.25f, 1.5f, -2.0f, 0.0f, 1.0f})},
        {"extensible.wav", writtenBySndfile(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 2, soundPattern(30, 2))},
        {"8-bit.aiff", writtenBySndfile(SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 8000, 1, soundPattern(30, 1))},
        {"24-bit.aiff", writtenBySndfile(SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 96000, 2, soundPattern(30, 2))},
        {"16-bit.flac", writtenBySndfile(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, soundPattern(300, 2))},
        {"8-bit.flac", writtenBySndfile(SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 8000, 1, soundPattern(300, 1))},
        {"mu-law.wav", writtenBySndfile(SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1, soundPattern(30, 1))},
        {"sun.au", writtenBySndfile(SF_FORMAT_AU | SF_FORMAT_PCM_16, 8000, 1, soundPattern(30, 1))},
        {"rate-999.wav", lowRate},
        {"data-cut-short.wav", prefix(stereo, stereo.size() - 7)},
        {"data-longer-than-file.wav", longHeader},
        {"cut-inside-header.wav", prefix(saved16, 30)},
        {"no-samples.wav", wavFileBytes({8000, 8, {}})},
        {"garbage.wav", Bytes(text.begin(), text.end())},
        {"empty.wav", {}},
    };
    for (const auto& [name, bytes] : seeds) writeSeed("sound", name, bytes);
}
}  // namespace

int main(int argc, char** argv)
{
    // Anything but exactly one folder argument prints the usage and returns 2, before anything is
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    // Must be set before the writers below, since writeSeed builds every path from it.
    corpusFolder = argv[1];
    writeJpegSeeds();
    writeBmpSeeds();
    writeIconSeeds();
    writeSoundSeeds();
    // The binary text's explicit length of 18 keeps both of its NUL bytes. 2147483648 and
    // 99999999999 lie outside the 32-bit signed range.
    writeTextSeeds("question_colors",
                   {{"built-in", "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l"},
                    {"two-items", "100l 200l"},
                    {"line-breaks", "1l\n2l\r\n3l   4l\t5l 6l 7l 8l"},
                    {"no-spaces", "1l2l3l4l5l6l7l8l"},
                    {"signs-and-limits", "+5l -6l 2147483647l -2147483648l 0007l"},
                    {"beyond-32-bits", "1l 99999999999l 3l"},
                    {"one-past-the-largest", "2147483648l"},
                    {"binary", std::string("\x00\xff\xfe\x01garbage 7l\0 8l", 18)},
                    {"upper-case-l", "11l 22L 33l"},
                    {"space-before-l", "5 l 6l"}});
    // The folder names here match the start_key and question_colors targets. The full-width digits
    // are non-ASCII characters, not the ASCII digits 2 and 0.
    writeTextSeeds("start_key", {{"twenty", "20"},
                                 {"spaces-and-sign", "   +20"},
                                 {"negative", "-99"},
                                 {"largest", "2147483647"},
                                 {"smallest", "-2147483648"},
                                 {"beyond", "2147483648"},
                                 {"leading-zeros", "0020"},
                                 {"trailing-space", "20 "},
                                 {"sign-only", "-"},
                                 {"full-width", "２０"}});
    return 0;
}
