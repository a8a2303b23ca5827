/*
 * Tests decodeIconPreview, which turns the bytes of an icon file into a 32 × 32 preview or throws
 * PlatformError. Dib writes one bitmap image: header, colour table, colour rows and mask rows. Png
 * writes an image into memory through libpng. icoFile puts images behind a 6-byte header and
 * 16-byte directory entries. The tests compare the preview against what each builder says a pixel
 * should show, check which of several images is chosen, and check that each broken file gives one
 * of the two expected messages. The last test cuts or changes every byte of two files and requires
 * either a 32 × 32 picture or a PlatformError.
 */
#include "LittleEndianBytes.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileReader.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPngImage.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Expected for files whose data runs out: empty, cut-short directory or image, or an offset past
// the end.
const std::string kReadError = "ストリームからの読み込みエラー";
// Expected for files that are long enough but whose content the reader rejects.
const std::string kInvalidIcon = "アイコンイメージが不正です";

// Table entries are four bytes in the order blue, green, red, zero, as the DIB colour table stores
// them.
void putColor(Bytes& bytes, ColorValue color)
{
    for (int channel : {blueOf(color), greenOf(color), redOf(color), 0})
        bytes.push_back(static_cast<std::uint8_t>(channel));
}

// Gives each index a colour of its own, so a pixel read through the wrong index shows the wrong
// colour. The red channel, i × 53 mod 256, differs for all 256 indices because 53 is odd. For
// example, index 1 gives rgbColor(53, 108, 229).
ColorValue tableColor(int i) { return rgbColor((i * 53) & 0xFF, (i * 101 + 7) & 0xFF, (i * 29 + 200) & 0xFF); }

// One icon image as a DIB: colour rows and mask rows bottom-up, each row padded to 4 bytes.
struct Dib {
    // The defaults describe a 32 × 32, 4-bit image with a 40-byte header and 16 table entries.
    int width = 32;
    int height = 32;
    int bitsPerPixel = 4;
    std::uint32_t headerSize = 40;
    // Used as the header's colour count and as the number of entries written, only for depths of 8
    // bits or fewer.
    int tableSize = 16;
    // The colour index of a pixel, or for 24 and 32 bits its colour with the alpha in the top byte.
    std::function<std::uint32_t(int, int)> value = [](int, int) { return 0u; };
    // Pixels whose mask bit is set; the default sets none.
    std::function<bool(int, int)> masked = [](int, int) { return false; };

    // The colour the preview should show. Indexed depths look the colour up in the table, deeper
    // ones keep the low 24 bits, and a masked pixel is inverted against white by XOR.
    ColorValue expected(int x, int y) const
    {
        const std::uint32_t v = value(x, y);
        const ColorValue color = bitsPerPixel <= 8 ? tableColor(static_cast<int>(v)) : v & kColorMask;
        return masked(x, y) ? color ^ kWhite : color;
    }

    // Writes the 40-byte header, then pads it with zeros up to headerSize so that longer headers
    // can be tested, then the table, the colour rows and the mask rows.
    Bytes bytes() const
    {
        Bytes out;
        put32(out, headerSize);
        put32(out, width);
        // The height field counts the colour rows and the mask rows together, so it is twice the
        // image height.
        put32(out, 2 * height);
        put16(out, 1);
        put16(out, bitsPerPixel);
        // Compression, image size and the two resolutions, all zero; the failure test patches
        // compression at header offset 16.
        for (std::uint32_t field : {0, 0, 0, 0}) put32(out, field);
        put32(out, bitsPerPixel <= 8 ? tableSize : 0);
        put32(out, 0);
        out.resize(headerSize, 0);
        if (bitsPerPixel <= 8)
            for (int i = 0; i < tableSize; ++i) putColor(out, tableColor(i));
        // Rows run bottom row first, so y = height − 1 is written first.
        for (int y = height - 1; y >= 0; --y) {
            // Each row is rounded up to a whole number of 32-bit words. For example, 13 pixels at
            // 4 bits is 52 bits, which rounds to 64 bits, or 8 bytes; at 24 bits it is 312 bits,
            // which rounds to 320 bits, or 40 bytes.
            Bytes row((width * bitsPerPixel + 31) / 32 * 4, 0);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = value(x, y);
                if (bitsPerPixel <= 8) {
                    const int bit = x * bitsPerPixel;
                    // Indices are packed most significant bits first. At 4 bits, x = 2 starts at
                    // bit 8 and is shifted by 4 into the high nibble of byte 1; x = 3 starts at
                    // bit 12 and is shifted by 0 into the low nibble.
                    row[bit / 8] |= v << (8 - bitsPerPixel - bit % 8);
                } else {
                    const int at = x * bitsPerPixel / 8;
                    // Only a 32-bit image keeps the fourth byte, which is the alpha taken from the
                    // top byte of the value.
                    const int bgra[] = {blueOf(v), greenOf(v), redOf(v), static_cast<int>(v >> 24)};
                    for (int i = 0; i < bitsPerPixel / 8; ++i) row[at + i] = static_cast<std::uint8_t>(bgra[i]);
                }
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        for (int y = height - 1; y >= 0; --y) {
            // Mask rows use one bit per pixel and are also padded to 4 bytes. For example, 13 or
            // 32 pixels take 4 bytes, and 48 pixels take 8.
            Bytes row((width + 31) / 32 * 4, 0);
            for (int x = 0; x < width; ++x)
                if (masked(x, y)) row[x / 8] |= 0x80 >> (x % 8);
            out.insert(out.end(), row.begin(), row.end());
        }
        return out;
    }
};

// Every entry claims 32 × 32 with no colour count or bit count, so a reader cannot tell the images
// apart by their entries alone.
Bytes icoFile(const std::vector<Bytes>& images, std::uint32_t type = 1)
{
    Bytes file;
    put16(file, 0);
    put16(file, type);
    put16(file, images.size());
    // Image data begins after the 6-byte header and 16 bytes per entry. With one image this is
    // byte 22, which is why the failure test patches the size at 14, the offset at 18 and header
    // fields at 22 + field.
    std::uint32_t offset = 6 + 16 * images.size();
    for (const Bytes& image : images) {
        // Width, height, colour count and reserved byte of the entry.
        file.insert(file.end(), {32, 32, 0, 0});
        put16(file, 1);
        put16(file, 0);
        put32(file, image.size());
        put32(file, offset);
        offset += image.size();
    }
    for (const Bytes& image : images) file.insert(file.end(), image.begin(), image.end());
    return file;
}

// Every pixel gets the same value. Indexed depths get a full table (2, 16 or 256 entries), deeper
// ones get none, and the header size stays 40.
Dib plain(int width, int height, int bitsPerPixel, std::uint32_t value)
{
    Dib dib{width, height, bitsPerPixel};
    dib.tableSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    dib.value = [value](int, int) { return value; };
    return dib;
}

// The libpng write callback: it appends to the Bytes that png_set_write_fn registered as the io
// pointer.
void appendWritten(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Output goes into memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// A PNG image written by libpng. Each pixel gives its samples as stored: one palette index or
// grey level, grey and alpha, RGB or RGBA, each of bitDepth bits.
struct Png {
    int width = 32;
    int height = 32;
    // Defaults are 8-bit RGBA, 32 × 32, not interlaced.
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    // Written as a PLTE chunk only when it is not empty.
    std::vector<png_color> palette{};
    // Alpha values of the first palette entries, written as tRNS; entries past its end stay
    // opaque.
    std::vector<png_byte> paletteAlpha{};
    // A single colour or grey level made fully transparent through tRNS, for images without a
    // palette.
    std::optional<png_color_16> transparentColor{};
    std::function<std::vector<int>(int, int)> samples{};

    // Samples packed most significant bit first, which is also the byte order of 16-bit samples.
    std::vector<Bytes> rows() const
    {
        std::vector<Bytes> packed;
        for (int y = 0; y < height; ++y) {
            Bytes row;
            // Starting at 8 forces a new byte at each row's first bit, so every row begins on a
            // byte boundary even when the last byte of the previous row was not full.
            int bitsInLast = 8;
            for (int x = 0; x < width; ++x)
                for (int sample : samples(x, y))
                    for (int bit = bitDepth - 1; bit >= 0; --bit) {
                        if (bitsInLast == 8) {
                            row.push_back(0);
                            bitsInLast = 0;
                        }
                        // Example at 1 bit: sample x = 3 lands in bit 7 − 3 = 4, giving 0x10. A
                        // 16-bit sample puts its high byte first, as PNG requires.
                        row.back() |= ((sample >> bit) & 1) << (7 - bitsInLast++);
                    }
            packed.push_back(row);
        }
        return packed;
    }

    Bytes bytes() const
    {
        // packed owns the row bytes that rowPointers point into, and both live until write
        // returns.
        std::vector<Bytes> packed = rows();
        std::vector<png_bytep> rowPointers;
        for (Bytes& row : packed) rowPointers.push_back(row.data());
        Bytes out;
        // A libpng error fails the test, but the bytes written so far are still returned.
        EXPECT_TRUE(write(out, rowPointers.data()));
        return out;
    }

private:
    bool write(Bytes& out, png_bytepp rowPointers) const
    {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng jumps back here on any error; the structures are then freed and false is
        // returned.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            return false;
        }
        png_set_write_fn(png, &out, appendWritten, flushNothing);
        // With Adam7 chosen, png_write_image makes the interlace passes itself, so the rows are
        // handed over whole and not interlaced.
        png_set_IHDR(png, info, width, height, bitDepth, colorType,
                     interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (!paletteAlpha.empty())
            png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
        // Used for the 16-bit grey case, where grey level 0 becomes transparent.
        if (transparentColor) png_set_tRNS(png, info, nullptr, 0, &*transparentColor);
        png_write_info(png, info);
        png_write_image(png, rowPointers);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return true;
    }
};

Png rgbaPng(int width, int height, ColorValue color)
{
    // Leaves the RGBA 8-bit defaults; every pixel is the given colour and fully opaque.
    Png png{width, height};
    png.samples = [color](int, int) { return std::vector{redOf(color), greenOf(color), blueOf(color), 255}; };
    return png;
}

// Only PlatformError is caught, so any other exception escapes and fails the test.
std::string failureOf(const Bytes& file)
{
    try {
        decodeIconPreview(file);
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no failure";
}

// The preview is always 32 × 32. Pixels the image covers show dib.expected, starting at the top
// left, and all others must be white; larger images are clipped. An ASSERT here ends only this
// helper at the first mismatch.
void expectPreviewShows(const Bitmap& preview, const Dib& dib)
{
    ASSERT_EQ(preview.width(), kIconSide);
    ASSERT_EQ(preview.height(), kIconSide);
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            const bool covered = x < dib.width && y < dib.height;
            ASSERT_EQ(preview.pixel(x, y), covered ? dib.expected(x, y) : kWhite)
                << dib.bitsPerPixel << " bits, " << dib.width << "×" << dib.height << " at " << x << "," << y;
        }
}
}  // namespace

TEST(IconFileReader, EveryDepthAndSizeIsDrawnAtTheTopLeftByTheMaskRule)
{
    // 13 × 9 gives rows that are not a whole number of bytes or words at most depths, and 48 × 48
    // must be clipped.
    const std::pair<int, int> sizes[] = {{32, 32}, {16, 16}, {48, 48}, {13, 9}};
    for (int bitsPerPixel : {1, 4, 8, 24, 32})
        for (auto [width, height] : sizes) {
            Dib dib{width, height, bitsPerPixel};
            if (bitsPerPixel <= 8) {
                // Eight bits with a table of 200 colours checks the header's colour count.
                const int tableSize = bitsPerPixel == 8 ? 200 : 1 << bitsPerPixel;
                dib.tableSize = tableSize;
                // The modulo keeps every index inside the table that was written.
                dib.value = [tableSize](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % tableSize); };
            } else
                dib.value = [](int x, int y) { return rgbColor(7 * x, 5 * y, (x * y) & 0xFF); };
            // Sets the mask on about every fifth pixel, so inverted and plain pixels appear at
            // every depth.
            dib.masked = [](int x, int y) { return (x + 2 * y) % 5 == 0; };
            expectPreviewShows(decodeIconPreview(icoFile({dib.bytes()})), dib);
        }
}

TEST(IconFileReader, LongerHeadersAreSkippedByTheirSize)
{
    // Both sizes are longer than 40 bytes, so the table and the pixels start only where the
    // header's own size says.
    for (std::uint32_t headerSize : {108u, 124u}) {
        Dib dib{32, 32, 8, headerSize, 256};
        dib.value = [](int x, int y) { return static_cast<std::uint32_t>(x * 8 + y) & 0xFF; };
        expectPreviewShows(decodeIconPreview(icoFile({dib.bytes()})), dib);
    }
}

TEST(IconFileReader, AlphaChannelBlendsOverWhiteAndOverridesTheMask)
{
    Dib dib{32, 32, 32};
    dib.value = [](int x, int y) -> std::uint32_t {
        // Rows below the top are opaque green, so (5, 5) must show 0x00FF00 unchanged.
        if (y != 0) return 0xFF00FF00;
        if (x == 0) return 0x000000FF;  // red, fully transparent
        if (x == 1) return 0x800000FF;  // red, half covered
        return 0xFFFF0000;
    };
    // This pixel's mask bit is set but its alpha is 0xFF, so it shows 0xFF0000 uninverted.
    dib.masked = [](int x, int y) { return x == 2 && y == 0; };
    const Bitmap preview = decodeIconPreview(icoFile({dib.bytes()}));
    EXPECT_EQ(preview.pixel(0, 0), kWhite);
    // Alpha 0x80 = 128 over white: green and blue become (0 × 128 + 255 × 127) / 255 = 127.
    EXPECT_EQ(preview.pixel(1, 0), rgbColor(255, 127, 127));
    EXPECT_EQ(preview.pixel(2, 0), 0xFF0000u);
    EXPECT_EQ(preview.pixel(5, 5), 0x00FF00u);
}

TEST(IconFileReader, PngImagesOfEveryKindAreBlendedOverWhite)
{
    Png rgba{32, 32};
    // (9, 31) has green 8 × 31 = 248 and is opaque, giving (255, 248, 0); x = 0 has alpha 0 and
    // shows white.
    rgba.samples = [](int x, int y) { return std::vector{255, 8 * y, 0, x == 0 ? 0 : x == 1 ? 128 : 255}; };
    Png rgb16{32, 32, PNG_COLOR_TYPE_RGB, 16, true};
    // 257 × 8x has 8x in both bytes, so the expected 8-bit value is 8x. At (3, 30) this gives (24,
    // 240, 128).
    rgb16.samples = [](int x, int y) { return std::vector{257 * 8 * x, 257 * 8 * y, 0x8080}; };
    Png palette{16, 16, PNG_COLOR_TYPE_PALETTE, 4};
    palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    // Only entries 0 and 1 get alpha. Index 0 shows white, index 1 (green at 128) shows (127, 255,
    // 127), and index 3 is opaque black. The 16 × 16 image leaves (16, 0) and (0, 16) white.
    palette.paletteAlpha = {0, 128};
    palette.samples = [](int x, int y) { return std::vector{(x + y) % 4}; };
    Png grey1{32, 32, PNG_COLOR_TYPE_GRAY, 1};
    grey1.samples = [](int x, int) { return std::vector{x % 2}; };
    Png greyAlpha{32, 32, PNG_COLOR_TYPE_GRAY_ALPHA, 8};
    greyAlpha.samples = [](int x, int y) { return std::vector{8 * y, x == 0 ? 0 : 255}; };
    Png grey16{32, 32, PNG_COLOR_TYPE_GRAY, 16};
    // Grey level 0 is transparent, so x = 0 shows white while x = 4 shows grey 32.
    grey16.transparentColor = png_color_16{0, 0, 0, 0, 0};
    grey16.samples = [](int x, int) { return std::vector{257 * 8 * x}; };
    Png large = rgbaPng(48, 48, 0);
    large.samples = [](int x, int y) { return std::vector{x, y, 7, 255}; };
    // A single row at the largest allowed width is accepted, and row 1 lies outside it and shows
    // white.
    Png widest = rgbaPng(kLargestIconImageSide, 1, 0x123456);

    struct Check {
        int x;
        int y;
        ColorValue color;
    };
    struct Case {
        const char* name;
        Png png;
        std::vector<Check> checks;
    };
    const Case cases[] = {
        {"RGBA, 8 bits", rgba,
         {{0, 5, kWhite}, {1, 0, rgbColor(255, 127, 127)}, {9, 31, rgbColor(255, 248, 0)}, {9, 2, rgbColor(255, 16, 0)}}},
        {"RGB, 16 bits, interlaced", rgb16, {{3, 30, rgbColor(24, 240, 128)}, {31, 0, rgbColor(248, 0, 128)}}},
        {"palette, 4 bits, transparency chunk", palette,
         {{0, 0, kWhite}, {1, 0, rgbColor(127, 255, 127)}, {2, 0, rgbColor(0, 0, 255)}, {3, 4, kBlack}, {16, 0, kWhite},
          {0, 16, kWhite}}},
        {"grey, 1 bit", grey1, {{0, 0, kBlack}, {2, 31, kBlack}, {1, 0, kWhite}}},
        {"grey and alpha, 8 bits", greyAlpha, {{0, 4, kWhite}, {5, 4, rgbColor(32, 32, 32)}}},
        {"grey, 16 bits, transparency chunk", grey16, {{0, 3, kWhite}, {4, 3, rgbColor(32, 32, 32)}}},
        {"48 × 48, clipped", large, {{31, 31, rgbColor(31, 31, 7)}, {0, 0, rgbColor(0, 0, 7)}}},
        {"as wide as allowed", widest, {{31, 0, 0x123456}, {0, 1, kWhite}}},
    };
    for (const Case& c : cases) {
        const Bitmap preview = decodeIconPreview(icoFile({c.png.bytes()}));
        for (const Check& check : c.checks)
            EXPECT_EQ(preview.pixel(check.x, check.y), check.color) << c.name << " at " << check.x << "," << check.y;
    }
}

TEST(IconFileReader, TakesThe32By32ImageElseTheFirst)
{
    // A 16 × 16 image whose pixels all use index 1.
    const Bytes a16 = plain(16, 16, 4, 1).bytes();
    struct Case {
        const char* name;
        std::vector<Bytes> images;
        ColorValue topLeft;
        // White unless the chosen image reaches (20, 20).
        ColorValue at20 = kWhite;
    };
    const Case cases[] = {
        {"16 × 16 first, 32 × 32 second", {a16, plain(32, 32, 4, 2).bytes()}, tableColor(2), tableColor(2)},
        {"several 32 × 32: the deepest, then the first",
         {a16, plain(32, 32, 4, 2).bytes(), plain(32, 32, 8, 3).bytes(), plain(48, 48, 32, 0x123456).bytes(),
          plain(32, 32, 8, 4).bytes(), plain(32, 32, 1, 1).bytes()},
         tableColor(3), tableColor(3)},
        {"48 × 48 first, 16 × 16 second", {plain(48, 48, 24, 0x123456).bytes(), a16}, 0x123456, 0x123456},
        {"a PNG 32 × 32 of 32 bits beside a 4-bit one", {plain(32, 32, 4, 2).bytes(), rgbaPng(32, 32, 0x00FF00).bytes()},
         0x00FF00, 0x00FF00},
        {"only a PNG image", {rgbaPng(16, 16, 0x0000FF).bytes()}, 0x0000FF},
    };
    for (const Case& c : cases) {
        const Bitmap preview = decodeIconPreview(icoFile(c.images));
        EXPECT_EQ(preview.pixel(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(preview.pixel(20, 20), c.at20) << c.name;
    }
}

// The second case holds 32 × 32 images of 4, 8, 8 and 1 bits beside a 32-bit 48 × 48 one, and the
// first 8-bit image (value 3) must win.
TEST(IconFileReader, FailuresCarryTheMessagesOfTheOpenButton)
{
    const Bytes good = icoFile({plain(32, 32, 4, 1).bytes()});
    // Patches a 32-bit field of the first image's header, which starts at byte 22.
    auto withImageField = [&good](std::size_t field, std::uint32_t value) {
        Bytes file = good;
        patch32(file, 22 + field, value);
        return file;
    };
    // A file that starts with "BM" is given, so its first bytes are not an icon header.
    Bytes bmpFile{'B', 'M'};
    put32(bmpFile, 54 + 32 * 32 * 3);
    bmpFile.resize(54 + 32 * 32 * 3, 0);
    Bytes cutDirectory = good;
    // Claims two entries but ends 10 bytes into the second one.
    cutDirectory[4] = 2;
    cutDirectory.resize(6 + 16 + 10);
    Bytes offsetPastEnd = good;
    // Moves the first entry's offset field far past the end of the file.
    patch32(offsetPastEnd, 18, 0xFFFFFFF0);
    Bytes shortEntry = good;  // the entry ends before the image's mask
    // Shrinks the entry's size field by one byte, so the image's last mask byte falls outside the
    // entry.
    patch32(shortEntry, 14, good.size() - 22 - 1);
    // The eight signature bytes followed by two zeros and no chunks.
    const Bytes pngSignatureOnly{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
    const Bytes png = rgbaPng(32, 32, 0x0000FF).bytes();
    Bytes damagedPng = png;
    damagedPng[damagedPng.size() - 20] ^= 0x40;  // inside the image data, so its check sum fails
    Bytes damagedDib = plain(32, 32, 4, 1).bytes();
    // The compression field is patched in a 32 × 32 image, so it is the image that gets chosen,
    // and choosing it must fail.
    patch32(damagedDib, 16, 2);  // run-length compression

    struct Case {
        const char* name;
        Bytes file;
        std::string message;
    };
    const Case cases[] = {
        {"empty", {}, kReadError},
        {"five bytes", {0, 0, 1, 0, 1}, kReadError},
        {"directory cut short", cutDirectory, kReadError},
        {"image cut short", Bytes(good.begin(), good.end() - 1), kReadError},
        {"image offset past the end", offsetPastEnd, kReadError},
        {"type 0", icoFile({plain(32, 32, 4, 1).bytes()}, 0), kInvalidIcon},
        {"type 2", icoFile({plain(32, 32, 4, 1).bytes()}, 2), kInvalidIcon},
        {"no image", icoFile({}), kInvalidIcon},
        {"bitmap file", bmpFile, kInvalidIcon},
        {"a PNG signature and nothing more", icoFile({pngSignatureOnly}), kInvalidIcon},
        {"damaged PNG", icoFile({damagedPng}), kInvalidIcon},
        {"PNG cut short", icoFile({Bytes(png.begin(), png.end() - 20)}), kInvalidIcon},
        {"PNG wider than allowed", icoFile({rgbaPng(kLargestIconImageSide + 1, 1, 0).bytes()}), kInvalidIcon},
        {"chosen 32 × 32 image damaged", icoFile({damagedDib, plain(16, 16, 4, 1).bytes()}), kInvalidIcon},
        {"first image damaged, none 32 × 32", icoFile({Bytes(10, 0x28), plain(16, 16, 4, 1).bytes()}), kInvalidIcon},
        {"chosen PNG damaged", icoFile({plain(16, 16, 4, 1).bytes(), damagedPng}), kInvalidIcon},
        {"entry shorter than its image", shortEntry, kInvalidIcon},
        {"core header", withImageField(0, 12), kInvalidIcon},
        {"header longer than the image", withImageField(0, 0x7FFFFFFF), kInvalidIcon},
        {"width 0", withImageField(4, 0), kInvalidIcon},
        {"wider than allowed", withImageField(4, kLargestIconImageSide + 1), kInvalidIcon},
        {"negative width", withImageField(4, 0xFFFFFFFB), kInvalidIcon},
        {"huge width", withImageField(4, 0x7FFFFFFF), kInvalidIcon},
        {"height field 1", withImageField(8, 1), kInvalidIcon},
        {"top-down rows", withImageField(8, static_cast<std::uint32_t>(-64)), kInvalidIcon},
        {"huge height", withImageField(8, 0x7FFFFFFE), kInvalidIcon},
        {"16 bits per pixel", withImageField(14, 16), kInvalidIcon},
        {"compressed", withImageField(16, 1), kInvalidIcon},
        {"more colours than four bits hold", withImageField(32, 17), kInvalidIcon},
        {"huge colour count", withImageField(32, 0xFFFFFFFF), kInvalidIcon},
    };
    // Each case must give exactly its expected message; a file that decodes yields "no failure"
    // and so fails.
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.file), c.message) << c.name;
}

TEST(IconFileReader, AnyCutOrChangedByteGivesAPictureOrAnError)
{
    Bitmap model(kIconSide, kIconSide, kWhite);
    model.setPixel(4, 4, 0x0000FF);
    // A small 2-bit palette PNG with partial tRNS, so the PNG path is cut and damaged as well.
    Png png{8, 8, PNG_COLOR_TYPE_PALETTE, 2};
    png.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    png.paletteAlpha = {0, 128};
    png.samples = [](int x, int y) { return std::vector{(x * y) % 3}; };
    // True for a 32 × 32 picture or a PlatformError; a crash or any other exception fails the
    // test.
    auto decodesOrFails = [](const Bytes& file) {
        try {
            const Bitmap preview = decodeIconPreview(file);
            return preview.width() == kIconSide && preview.height() == kIconSide;
        } catch (const PlatformError&) {
            return true;
        }
    };
    // One file from encodeIconFile and one PNG icon, each cut to every shorter length and then
    // changed at every byte.
    for (const Bytes& good : {encodeIconFile(model), icoFile({png.bytes()})}) {
        for (std::size_t length = 0; length < good.size(); ++length)
            ASSERT_TRUE(decodesOrFails(Bytes(good.begin(), good.begin() + length))) << length;
        for (std::size_t at = 0; at < good.size(); ++at)
            for (std::uint8_t value : {0x00, 0x01, 0x80, 0xFF}) {
                Bytes file = good;
                file[at] = value;
                ASSERT_TRUE(decodesOrFails(file)) << good.size() << " bytes, " << at << " = " << int{value};
            }
    }
}
