/*
 * Tests decodeJpeg and decodeJpegFile against libjpeg itself. Pictures are made with libjpeg's
 * compressor through the jpegfixtures helpers and decoded by the code under test. The results are
 * compared either with libjpegRgb, a plain libjpeg decode into RGB, or with flat colour blocks
 * read at their centres. Further cases cover streams damaged in ways libjpeg only warns about,
 * errors that carry libjpeg's message number, a size limit read from the frame header, reading
 * from files, and EXIF orientation, where the first EXIF APP1 segment decides how the picture is
 * turned.
 */
#include "picturefiles/JpegDecoder.h"

#include "platform/PlatformError.h"

#include "JpegFixtures.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

namespace {
using namespace jpegfixtures;

// Flat 16 × 16 blocks, one a colour, side by side; flat blocks survive compression almost exactly.
Source blocks(const std::vector<Bytes>& colours, J_COLOR_SPACE space)
{
    // The byte count of the first colour sets the component count, so every colour must have the
    // same size: 3 for RGB, 1 for grey, 4 for CMYK.
    const int components = static_cast<int>(colours.front().size());
    Source source{16 * static_cast<int>(colours.size()), 16, components, space, {}};
    // Each of the 16 rows repeats the colours left to right. For example, two colours give a 32 ×
    // 16 source whose row holds 16 pixels of the first colour, then 16 of the second.
    for (int y = 0; y < 16; ++y)
        for (const Bytes& colour : colours)
            for (int x = 0; x < 16; ++x) source.samples.insert(source.samples.end(), colour.begin(), colour.end());
    return source;
}

// What libjpeg itself decodes with its defaults into plain RGB, as colour values.
std::vector<ColorValue> libjpegRgb(const Bytes& bytes)
{
    // This is the reference decode. It uses libjpeg's standard error manager, so a stream it
    // cannot decode is not expected here; only fixtures that decode are passed in.
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    // This must be set after jpeg_read_header and before jpeg_start_decompress. libjpeg then turns
    // greyscale and YCbCr into three samples a pixel, which is what the row buffer of width × 3
    // assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<ColorValue> pixels;
    std::vector<JSAMPLE> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&info, &rowPointer, 1);
        // Pixels are appended row after row, so the vector has the layout that the comparisons
        // assume for Bitmap::data().
        for (std::size_t x = 0; x < info.output_width; ++x) pixels.push_back(rgbColor(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

// A successful decode returns a text that no expected error message equals, so the test fails
// instead of passing silently.
std::string jpegErrorOf(const Bytes& bytes)
{
    try {
        decodeJpeg(bytes);
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

// This builds the decoder's expected message text from a libjpeg message number, so cases can list
// the JERR_ constants instead of message texts.
std::string jpegError(int code) { return "JPEG エラー #" + std::to_string(code); }

// A file in the temporary folder, unique to this process and test, removed afterwards.
class TempPath {
public:
    // The process id in the name keeps concurrent test runs from sharing a file. remove_all in the
    // destructor clears both a file and the directory made by FileThatCannotBeReadNamesThePath.
    explicit TempPath(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("pixen-" + std::to_string(getpid()) + "-" + name))
    {
    }
    ~TempPath() { std::filesystem::remove_all(path_); }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
}  // namespace

TEST(JpegDecoder, PixelsAreExactlyWhatLibjpegDecodesIntoRgb)
{
    struct Case {
        const char* name;
        Source source;
        bool progressive;
    };
    // Odd sizes such as 17 × 9 and 33 × 20 leave partial blocks at the right and bottom edges. The
    // greyscale cases check that grey comes out as the RGB that libjpeg expands it to.
    const Case cases[] = {
        {"1x1 colour", pattern(1, 1, 3, JCS_RGB), false},
        {"17x9 colour", pattern(17, 9, 3, JCS_RGB), false},
        {"64x48 progressive colour", pattern(64, 48, 3, JCS_RGB), true},
        {"17x9 grayscale", pattern(17, 9, 1, JCS_GRAYSCALE), false},
        {"33x20 progressive grayscale", pattern(33, 20, 1, JCS_GRAYSCALE), true},
    };
    for (const Case& c : cases) {
        const Bytes bytes = encode(c.source, {.progressive = c.progressive});
        const Bitmap bitmap = decodeJpeg(bytes);
        ASSERT_EQ(bitmap.width(), c.source.width) << c.name;
        ASSERT_EQ(bitmap.height(), c.source.height) << c.name;
        const std::vector<ColorValue> expected = libjpegRgb(bytes);
        // The bitmap's pixels must be the same values in the same row-major order, including the
        // high byte.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bitmap.data())) << c.name;
    }
}

TEST(JpegDecoder, ColoursComeOutAsEncoded)
{
    struct Case {
        const char* name;
        J_COLOR_SPACE input;
        J_COLOR_SPACE stored;
        std::vector<Bytes> colours;
    };
    // CMYK is given as Adobe software stores it, each ink inverted: 255 is no ink.
    const Case cases[] = {
        {"rgb", JCS_RGB, JCS_UNKNOWN, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {200, 100, 50}}},
        {"grayscale", JCS_GRAYSCALE, JCS_UNKNOWN, {{0}, {128}, {255}}},
        {"cmyk", JCS_CMYK, JCS_CMYK, {{255, 0, 0, 255}, {0, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 0, 255}}},
        {"ycck", JCS_CMYK, JCS_YCCK, {{255, 0, 0, 255}, {0, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 0, 255}}},
    };
    // Each row lists the colour expected for each block of the case with the same index. For CMYK,
    // {255, 255, 255, 128} has no cyan, magenta or yellow and half black, and comes out as grey
    // 128.
    const std::vector<ColorValue> expected[] = {
        {rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255), rgbColor(200, 100, 50)},
        {rgbColor(0, 0, 0), rgbColor(128, 128, 128), rgbColor(255, 255, 255)},
        {rgbColor(255, 0, 0), rgbColor(0, 255, 255), rgbColor(128, 128, 128), rgbColor(255, 255, 0)},
        {rgbColor(255, 0, 0), rgbColor(0, 255, 255), rgbColor(128, 128, 128), rgbColor(255, 255, 0)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // In the ycck case libjpeg converts the CMYK input into YCCK in the file, so the decoder
        // has to undo both that transform and the inversion.
        const Bitmap bitmap = decodeJpeg(encode(blocks(c.colours, c.input), {.quality = 100, .stored = c.stored}));
        for (std::size_t b = 0; b < c.colours.size(); ++b) {
            // Each block is sampled at its centre, 8 pixels from each edge, away from where
            // compression blurs neighbouring blocks together.
            const ColorValue got = bitmap.pixel(16 * static_cast<int>(b) + 8, 8);
            const ColorValue want = expected[i][b];
            // The top byte of a decoded colour must be zero. The channels may differ from the
            // encoded colour by up to 3 steps.
            EXPECT_EQ(got >> 24, 0u) << c.name;
            EXPECT_NEAR(redOf(got), redOf(want), 3) << c.name << " block " << b;
            EXPECT_NEAR(greenOf(got), greenOf(want), 3) << c.name << " block " << b;
            EXPECT_NEAR(blueOf(got), blueOf(want), 3) << c.name << " block " << b;
        }
    }
}

TEST(JpegDecoder, DamagedDataIsDecodedAsFarAsLibjpegGoes)
{
    const Bytes whole = encode(pattern(64, 64, 3, JCS_RGB));
    const std::vector<ColorValue> wholePixels = libjpegRgb(whole);

    // libjpeg only warns about each of these and fills in what is missing.
    const Bitmap cut = decodeJpeg(prefix(whole, whole.size() / 2));
    ASSERT_EQ(cut.width(), 64);
    ASSERT_EQ(cut.height(), 64);
    // Only the first row of 64 pixels is compared. Half the file still holds it exactly, while the
    // rows libjpeg fills in differ from the whole file's.
    EXPECT_TRUE(std::equal(wholePixels.begin(), wholePixels.begin() + 64, cut.data()));

    Bytes corrupt = whole;  // a stray restart marker inside the scan data
    const std::size_t scan = markerOffset(corrupt, 0xDA);
    // The two bytes form a restart marker (code 0xD3) 40 bytes after the start-of-scan marker. The
    // decode must still produce the full 64-pixel width.
    corrupt[scan + 40] = 0xFF;
    corrupt[scan + 41] = 0xD3;
    EXPECT_EQ(decodeJpeg(corrupt).width(), 64);

    const Bytes progressive = encode(pattern(64, 64, 3, JCS_RGB), {.progressive = true});
    EXPECT_EQ(decodeJpeg(prefix(progressive, progressive.size() - 200)).height(), 64);
}

TEST(JpegDecoder, ErrorsCarryLibjpegsMessageNumber)
{
    const Bytes valid = encode(pattern(8, 8, 3, JCS_RGB));
    const Bytes garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    // Cutting just before the first quantization table (0xDB) leaves only the start and APP0
    // segments, so there is no frame for libjpeg to read.
    const Bytes headerCutAfterApp0 = prefix(valid, markerOffset(valid, 0xDB));
    // The cut falls 6 bytes after the start-of-frame marker (0xC0), partway through the frame
    // header that its length field announces.
    const Bytes headerCutInsideTheFrame = prefix(valid, markerOffset(valid, 0xC0) + 6);
    const Source twoComponents = pattern(8, 8, 2, JCS_UNKNOWN);
    const std::pair<Bytes, int> cases[] = {
        {Bytes{}, JERR_INPUT_EMPTY},
        {garbage, JERR_NO_SOI},
        {headerCutAfterApp0, JERR_NO_IMAGE},
        {headerCutInsideTheFrame, JERR_BAD_LENGTH},
        // The header reads; the error comes when decoding starts.
        {encode(twoComponents), JERR_CONVERSION_NOTIMPL},
    };
    for (const auto& [bytes, code] : cases) EXPECT_EQ(jpegErrorOf(bytes), jpegError(code)) << code;
}

TEST(JpegDecoder, HugeHeaderIsRefusedBeforeAnyPixelMemory)
{
    Bytes bytes = encode(pattern(8, 8, 3, JCS_RGB));
    // A baseline frame header is FF C0, a 2-byte length, a 1-byte precision, then the big-endian
    // height at +5 and width at +7. The assert keeps both fields inside the stream.
    const std::size_t frame = markerOffset(bytes, 0xC0);
    ASSERT_LT(frame + 9, bytes.size());
    for (std::size_t field : {frame + 5, frame + 7}) {
        bytes[field] = 60000 >> 8;
        bytes[field + 1] = 60000 & 0xFF;
    }
    // 60000 × 60000 is 3.6 billion pixels. The expected text names both sides, so the limit is
    // checked from the header values.
    EXPECT_EQ(jpegErrorOf(bytes), "画像が大きすぎます（60000 × 60000 ピクセル）。読み込めるのは 1 億ピクセルまでです。");
}

TEST(JpegDecoder, FileIsDecodedLikeItsBytes)
{
    const Bytes bytes = encode(pattern(17, 9, 3, JCS_RGB));
    const TempPath path("file-decoded.jpg");
    // The temporary ofstream is flushed and closed at the end of this statement, before
    // decodeJpegFile opens the path.
    std::ofstream(path.string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const Bitmap fromFile = decodeJpegFile(path.string());
    const Bitmap fromBytes = decodeJpeg(bytes);
    ASSERT_EQ(fromFile.width(), 17);
    EXPECT_TRUE(std::equal(fromBytes.data(), fromBytes.data() + 17 * 9, fromFile.data()));
}

TEST(JpegDecoder, FileThatCannotBeReadNamesThePath)
{
    const TempPath missing("missing.jpg");
    const TempPath folder("folder.jpg");
    std::filesystem::create_directory(folder.string());
    // A missing file and a directory must both throw PlatformError. Reaching ADD_FAILURE means no
    // exception was thrown.
    for (const std::string& path : {missing.string(), folder.string()}) {
        try {
            decodeJpegFile(path);
            ADD_FAILURE() << path;
        } catch (const PlatformError& error) {
            EXPECT_EQ(std::string(error.what()), "ファイル " + path + " は開けません");
        }
    }
}

namespace {
// Flat 16 × 16 blocks in rows, each a colour; 4:4:4 at full quality, so each block comes back
// within a step or two of its colour.
Bytes blockPicture(const std::vector<std::vector<ColorValue>>& grid, std::vector<Bytes> app1)
{
    // The column count comes from the first row, so each row of the grid must hold the same number
    // of colours.
    const int columns = static_cast<int>(grid.front().size());
    Source source{16 * columns, 16 * static_cast<int>(grid.size()), 3, JCS_RGB, {}};
    for (const auto& row : grid)
        for (int y = 0; y < 16; ++y)
            for (const ColorValue colour : row)
                for (int x = 0; x < 16; ++x)
                    source.samples.insert(source.samples.end(), {static_cast<std::uint8_t>(redOf(colour)),
                                                                 static_cast<std::uint8_t>(greenOf(colour)),
                                                                 static_cast<std::uint8_t>(blueOf(colour))});
    // Full chroma at quality 100 keeps each flat block close to its colour, and the APP1 segments
    // are moved into the encoding.
    return encode(source, {.quality = 100, .fullChroma = true, .app1 = std::move(app1)});
}

Bytes xmpSegment()
{
    // The length 41 is passed explicitly so that the NUL after the namespace identifier, and the
    // packet after it, stay in the string.
    const std::string xmp("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41);
    return Bytes(xmp.begin(), xmp.end());
}
}  // namespace

TEST(JpegDecoder, ExifOrientationTurnsThePictureAsMeant)
{
    const ColorValue r = rgbColor(220, 20, 20), g = rgbColor(20, 220, 20), b = rgbColor(20, 20, 220);
    const ColorValue y = rgbColor(230, 230, 20), c = rgbColor(20, 220, 220), w = rgbColor(240, 240, 240);
    const std::vector<std::vector<ColorValue>> stored{{r, g, b}, {y, c, w}};
    // Entry k − 1 is how the stored 2 × 3 blocks should appear for orientation k. Entries 5 to 8
    // swap the sides, so three columns become three rows. For orientation 6 the first row is {y,
    // r}: the stored bottom-left block, then the top-left block.
    const std::vector<std::vector<ColorValue>> shown[] = {
        {{r, g, b}, {y, c, w}}, {{b, g, r}, {w, c, y}}, {{w, c, y}, {b, g, r}}, {{y, c, w}, {r, g, b}},
        {{r, y}, {g, c}, {b, w}}, {{y, r}, {c, g}, {w, b}}, {{w, b}, {c, g}, {y, r}}, {{b, w}, {g, c}, {r, y}},
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const auto& expected = shown[orientation - 1];
        // Even orientations use a big-endian EXIF and odd ones a little-endian one, so both byte
        // orders are read.
        const Bitmap picture = decodeJpeg(blockPicture(stored, {exifSegment(orientation, orientation % 2 == 0)}));
        ASSERT_EQ(picture.width(), 16 * static_cast<int>(expected[0].size())) << orientation;
        ASSERT_EQ(picture.height(), 16 * static_cast<int>(expected.size())) << orientation;
        for (std::size_t row = 0; row < expected.size(); ++row)
            for (std::size_t column = 0; column < expected[row].size(); ++column) {
                const ColorValue got = picture.pixel(16 * int(column) + 8, 16 * int(row) + 8);
                const ColorValue want = expected[row][column];
                EXPECT_NEAR(redOf(got), redOf(want), 3) << orientation << " block " << column << "," << row;
                EXPECT_NEAR(greenOf(got), greenOf(want), 3) << orientation << " block " << column << "," << row;
                EXPECT_NEAR(blueOf(got), blueOf(want), 3) << orientation << " block " << column << "," << row;
            }
    }
}

// Exactly libjpeg's pixels, turned: 21 rows come out as a band of 16 and one of 5.
TEST(JpegDecoder, QuarterTurnMovesEveryPixelExactly)
{
    const Source source = pattern(37, 21, 3, JCS_RGB);
    const std::vector<ColorValue> stored = libjpegRgb(encode(source));
    const Bitmap turned = decodeJpeg(encode(source, {.app1 = {exifSegment(6, true)}}));
    ASSERT_EQ(turned.width(), 21);
    ASSERT_EQ(turned.height(), 37);
    // Turned a quarter clockwise: row y shows stored column y from the bottom row up.
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 21; ++x) ASSERT_EQ(turned.pixel(x, y), stored[(20 - x) * 37 + y]) << x << "," << y;
}

TEST(JpegDecoder, FirstExifSegmentCountsAndADamagedOneLeavesThePictureAsStored)
{
    const Source source = pattern(20, 12, 3, JCS_RGB);
    const Bitmap plain = decodeJpeg(encode(source));
    Bytes cut = exifSegment(6, true);
    // 30 bytes keep the Exif header, the TIFF header, the entry count and the width entry, but
    // only the tag number of the orientation entry, so no orientation value can be read.
    cut.resize(30);
    const std::pair<const char*, std::vector<Bytes>> asStored[] = {
        {"orientation 1", {exifSegment(1, false)}},
        {"XMP only", {xmpSegment()}},
        {"tag cut short", {cut}},
        {"a damaged first EXIF hides a later one", {cut, exifSegment(6, true)}},
    };
    // None of these may change a single pixel from the plain decode.
    for (const auto& [what, app1] : asStored) EXPECT_TRUE(samePixels(decodeJpeg(encode(source, {.app1 = app1})), plain)) << what;

    const Bitmap afterXmp = decodeJpeg(encode(source, {.app1 = {xmpSegment(), exifSegment(3, false), exifSegment(6, true)}}));
    EXPECT_EQ(afterXmp.width(), 20) << "the EXIF after an XMP segment counts, and only the first";
    // The width stays 20 and the bottom-right pixel is the plain top-left one. That is a half turn
    // from orientation 3, so the later orientation-6 segment is ignored.
    EXPECT_EQ(afterXmp.pixel(19, 11), plain.pixel(0, 0));
}
