#include "app/JpegDecoder.h"

#include "platform/PlatformError.h"

#include "JpegFixtures.h"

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
    const int components = static_cast<int>(colours.front().size());
    Source source{16 * static_cast<int>(colours.size()), 16, components, space, {}};
    for (int y = 0; y < 16; ++y)
        for (const Bytes& colour : colours)
            for (int x = 0; x < 16; ++x) source.samples.insert(source.samples.end(), colour.begin(), colour.end());
    return source;
}

// What libjpeg itself decodes with its defaults into plain RGB, as colour values.
std::vector<ColorValue> libjpegRgb(const Bytes& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<ColorValue> pixels;
    std::vector<JSAMPLE> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&info, &rowPointer, 1);
        for (std::size_t x = 0; x < info.output_width; ++x) pixels.push_back(rgbColor(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

std::string jpegErrorOf(const Bytes& bytes)
{
    try {
        decodeJpeg(bytes);
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

std::string jpegError(int code) { return "JPEG エラー #" + std::to_string(code); }

// A file in the temporary folder, unique to this process and test, removed afterwards.
class TempPath {
public:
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
    const std::vector<ColorValue> expected[] = {
        {rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255), rgbColor(200, 100, 50)},
        {rgbColor(0, 0, 0), rgbColor(128, 128, 128), rgbColor(255, 255, 255)},
        {rgbColor(255, 0, 0), rgbColor(0, 255, 255), rgbColor(128, 128, 128), rgbColor(255, 255, 0)},
        {rgbColor(255, 0, 0), rgbColor(0, 255, 255), rgbColor(128, 128, 128), rgbColor(255, 255, 0)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Bitmap bitmap = decodeJpeg(encode(blocks(c.colours, c.input), {.quality = 100, .stored = c.stored}));
        for (std::size_t b = 0; b < c.colours.size(); ++b) {
            const ColorValue got = bitmap.pixel(16 * static_cast<int>(b) + 8, 8);
            const ColorValue want = expected[i][b];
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
    EXPECT_TRUE(std::equal(wholePixels.begin(), wholePixels.begin() + 64, cut.data()));

    Bytes corrupt = whole;  // a stray restart marker inside the scan data
    const std::size_t scan = markerOffset(corrupt, 0xDA);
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
    const Bytes headerCutAfterApp0 = prefix(valid, markerOffset(valid, 0xDB));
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
    const std::size_t frame = markerOffset(bytes, 0xC0);
    ASSERT_LT(frame + 9, bytes.size());
    for (std::size_t field : {frame + 5, frame + 7}) {
        bytes[field] = 60000 >> 8;
        bytes[field + 1] = 60000 & 0xFF;
    }
    EXPECT_EQ(jpegErrorOf(bytes), "画像が大きすぎます（60000 × 60000 ピクセル）。読み込めるのは 1 億ピクセルまでです。");
}

TEST(JpegDecoder, FileIsDecodedLikeItsBytes)
{
    const Bytes bytes = encode(pattern(17, 9, 3, JCS_RGB));
    const TempPath path("file-decoded.jpg");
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
    for (const std::string& path : {missing.string(), folder.string()}) {
        try {
            decodeJpegFile(path);
            ADD_FAILURE() << path;
        } catch (const PlatformError& error) {
            EXPECT_EQ(std::string(error.what()), "ファイル " + path + " は開けません");
        }
    }
}
