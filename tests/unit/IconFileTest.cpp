/*
 * Tests encodeIconFile against the exact 766-byte layout: header, a 16-colour table at byte 62,
 * colour bits at 126 and mask bits at 638. It also tests how colours are reduced to the nearest
 * table entry, how file names get their extension, and a round trip through decodeIconPreview.
 * Finally, icotool and ImageMagick read a saved file. The helpers read fields, colour indices and
 * mask bits straight from the bytes, using the same bottom-up row order that the writer uses.
 */
#include "icon/IconCanvas.h"
#include "icon/IconFileName.h"
#include "icon/IconFileReader.h"
#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "platform/FileNameExtension.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kBlue = 0xFF0000;

std::uint32_t u32At(const Bytes& bytes, std::size_t at)
{
    // Little-endian read; the top byte is cast to unsigned before it is shifted into bit 31.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Where a pixel lives in the saved file: bottom row first, left pixel in the high bits.
int colorIndexAt(const Bytes& file, int x, int y)
{
    // Each row holds 16 bytes of two cells each. For example, (0, 31) is the high nibble of byte
    // 126, and (7, 0) is the low nibble of byte 126 + 31 × 16 + 3.
    const std::uint8_t pair = file.at(126 + (31 - y) * 16 + x / 2);
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// Each row holds four mask bytes, and x sits in bit 7 − x % 8. For example, (0, 31) is 0x80 of
// byte 638.
bool maskBitAt(const Bytes& file, int x, int y) { return (file.at(638 + (31 - y) * 4 + x / 8) >> (7 - x % 8)) & 1; }

int fileIndexOf(ColorValue color)
{
    // −1 for a colour not in the table, which never matches an index the file can hold.
    for (int i = 0; i < 16; ++i)
        if (kIconFileColors[i] == color) return i;
    return -1;
}

Bitmap whiteModel() { return Bitmap(kIconSide, kIconSide, kWhite); }

// A folder of its own for each test, removed again at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pixen-icon-XXXXXX").string();
        // mkdtemp replaces the X's in place, which is why a writable copy of the pattern is
        // passed.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    // Removes the folder and everything written into it.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the tools read the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
}

// Runs a command and returns its standard output; fails the test when it exits non-zero.
std::string outputOf(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty output makes the caller's checks fail.
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}
}  // namespace

TEST(IconFileWriter, ClearedDrawingIsAllTransparentWithTheExactHeader)
{
    const Bytes file = encodeIconFile(whiteModel());
    // 766 = 22 header bytes + 40 header + 64 table + 512 colour + 128 mask.
    ASSERT_EQ(file.size(), 766u);
    struct Field {
        std::size_t offset, size;
        std::uint32_t value;
    };
    const Field header[] = {{0, 2, 0},   {2, 2, 1},   {4, 2, 1},    {6, 1, 32},  {7, 1, 32},  {8, 1, 16},
                            {9, 1, 0},   {10, 2, 0},  {12, 2, 0},   {14, 4, 744}, {18, 4, 22}, {22, 4, 40},
                            {26, 4, 32}, {30, 4, 64}, {34, 2, 1},   {36, 2, 4},  {38, 4, 0},  {42, 4, 512},
                            {46, 4, 0},  {50, 4, 0},  {54, 4, 16},  {58, 4, 0}};
    for (const Field& field : header) {
        // u32At always reads four bytes, so shorter fields compare only their own bytes; for size
        // 1 the mask is 0xFF.
        const std::uint32_t mask = field.size == 4 ? 0xFFFFFFFF : (1u << (8 * field.size)) - 1;
        EXPECT_EQ(u32At(file, field.offset) & mask, field.value) << "offset " << field.offset;
    }
    for (int i = 0; i < 16; ++i) {
        const ColorValue color = kIconFileColors[i];
        EXPECT_EQ(file[62 + 4 * i], blueOf(color)) << i;
        EXPECT_EQ(file[63 + 4 * i], greenOf(color)) << i;
        EXPECT_EQ(file[64 + 4 * i], redOf(color)) << i;
        EXPECT_EQ(file[65 + 4 * i], 0) << i;
    }
    // The cleared drawing's lower-left cell is white, so every cell is transparent: every colour
    // nibble is 0 and every mask bit is 1.
    EXPECT_TRUE(std::all_of(file.begin() + 126, file.begin() + 638, [](auto b) { return b == 0x00; }));
    EXPECT_TRUE(std::all_of(file.begin() + 638, file.end(), [](auto b) { return b == 0xFF; }));
}

TEST(IconFileWriter, LowerLeftColourIsTransparentEverywhere)
{
    Bitmap model = whiteModel();
    model.setPixel(0, 31, kRed);
    model.setPixel(10, 10, kRed);  // a red eye
    model.setPixel(11, 10, kBlue);
    model.setPixel(8, 31, 0xFE0000);  // one step from blue: opaque, reduced to blue
    const Bytes file = encodeIconFile(model);

    for (auto [x, y] : {std::pair{0, 31}, {10, 10}}) {
        EXPECT_TRUE(maskBitAt(file, x, y)) << x << "," << y;
        EXPECT_EQ(colorIndexAt(file, x, y), 0);
    }
    for (auto [x, y] : {std::pair{1, 31}, {5, 5}, {31, 0}}) {
        EXPECT_FALSE(maskBitAt(file, x, y)) << x << "," << y;
        EXPECT_EQ(colorIndexAt(file, x, y), fileIndexOf(kWhite));
    }
    EXPECT_EQ(colorIndexAt(file, 11, 10), fileIndexOf(kBlue));
    EXPECT_FALSE(maskBitAt(file, 8, 31));
    EXPECT_EQ(colorIndexAt(file, 8, 31), fileIndexOf(kBlue));
    // The bottom row comes first: its first byte holds cells (0, 31) and (1, 31), its first
    // mask byte cells (0…7, 31) with (0, 31) in the top bit.
    EXPECT_EQ(file[126], 0x0F);
    // Only (0, 31) among cells 0 … 7 of the bottom row is red.
    EXPECT_EQ(file[638], 0x80);
    // Encoding reduces colours only in the file, and the model keeps its own pixel.
    EXPECT_EQ(model.pixel(8, 31), 0xFE0000u);
}

TEST(IconFileWriter, ColoursOutsideTheTableGoToTheNearestEntry)
{
    // Every table colour maps to its own index.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(nearestIconFileColor(kIconFileColors[i]), i);
    const std::pair<ColorValue, ColorValue> cases[] = {
        {rgbColor(250, 10, 10), kRed},
        {rgbColor(100, 90, 140), 0x808080},
        {rgbColor(160, 160, 160), 0x808080},  // as near silver as grey: the lower index wins
        {rgbColor(64, 0, 0), kBlack},         // as near maroon as black
        {rgbColor(240, 240, 230), kWhite},
        {rgbColor(230, 230, 200), 0xC0C0C0},
        {rgbColor(20, 120, 130), 0x808000},
    };
    for (auto [color, nearest] : cases)
        EXPECT_EQ(kIconFileColors[nearestIconFileColor(color)], nearest) << std::hex << color;
}

TEST(IconFileName, ExtensionOfTheLastComponentIsReplaced)
{
    const std::pair<std::string, std::string> cases[] = {
        {"face.bmp", "face.ico"},
        {"face", "face.ico"},
        {"face.ico", "face.ico"},
        {"my.face.png", "my.face.ico"},
        {"a.b/face", "a.b/face.ico"},
        {"/home/pupil/a.b/face.BMP", "/home/pupil/a.b/face.ico"},
        {"face.", "face.ico"},
        {".hidden", ".ico"},
        {"pics/.hidden.png", "pics/.hidden.ico"},
        {"...", "...ico"},
        {"pics/", "pics/.ico"},
    };
    // Only the last path component's extension is replaced, even when it is upper case or the name
    // is empty.
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(iconFileName(chosen), saved) << chosen;
}

// A picture of a window for a worksheet is saved by the same rule, as PNG.
TEST(FileNameExtension, AnyExtensionByTheIconNamesRule)
{
    EXPECT_EQ(withExtension("plane.ico", ".png"), "plane.png");
    EXPECT_EQ(withExtension("a.b/plane", ".png"), "a.b/plane.png");
    EXPECT_EQ(withExtension("plane.PNG", ".png"), "plane.png");
}

TEST(IconFile, SavedDrawingOpensWithReducedColoursAndWhiteTransparency)
{
    Bitmap model = whiteModel();
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) model.setPixel(x, y, rgbColor(8 * x, 8 * y, 255 - 8 * x));
    // (3, 3) gets the lower-left colour, so it is transparent in the file and opens as white.
    model.setPixel(3, 3, model.pixel(0, 31));
    // A palette colour survives saving and opening exactly.
    model.setPixel(4, 4, kIconPalette[7].color);

    const Bitmap opened = decodeIconPreview(encodeIconFile(model));
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            const ColorValue color = model.pixel(x, y);
            // Transparent cells open as white, and all others open as their nearest table colour.
            const ColorValue expected =
                color == model.pixel(0, 31) ? kWhite : kIconFileColors[nearestIconFileColor(color)];
            ASSERT_EQ(opened.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(opened.pixel(0, 31), kWhite);
    EXPECT_EQ(opened.pixel(3, 3), kWhite);
    EXPECT_EQ(opened.pixel(4, 4), kIconPalette[7].color);

    // Saving again makes every white cell transparent, also those that were opaque white.
    Bitmap withOpaqueWhite = whiteModel();
    // With black as the transparent colour, white is stored opaque. Opening shows the black corner
    // as white, so saving again makes white the transparent colour everywhere.
    withOpaqueWhite.setPixel(0, 31, kBlack);
    const Bytes resaved = encodeIconFile(decodeIconPreview(encodeIconFile(withOpaqueWhite)));
    EXPECT_TRUE(maskBitAt(resaved, 20, 20));
    EXPECT_TRUE(maskBitAt(resaved, 0, 31));
}

TEST(IconFile, OutsideReadersSeeTheSavedIcon)
{
    Bitmap model = whiteModel();
    model.setPixel(0, 31, kBlue);
    model.setPixel(31, 0, kBlue);
    model.setPixel(0, 0, kRed);
    model.setPixel(1, 0, 0x00FF00);
    model.setPixel(5, 20, 0x008080);
    model.setPixel(30, 31, 0x101010);  // reduced to black
    const TempFolder folder;
    const std::string path = writeFile(folder.path() / "drawing.ico", encodeIconFile(model));

    // icotool's listing must report one 32 × 32, 4-bit image with 16 palette entries.
    EXPECT_NE(outputOf("icotool -l " + path).find("--width=32 --height=32 --bit-depth=4 --palette-size=16"),
              std::string::npos);

    // ImageMagick reads the colours and makes masked pixels transparent.
    const std::string rgba = outputOf("convert " + path + " -depth 8 rgba:-");
    // Four bytes per pixel in the order red, green, blue, alpha.
    ASSERT_EQ(rgba.size(), 32u * 32u * 4u);
    auto pixelAt = [&](int x, int y) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(rgba.data()) + 4 * (y * 32 + x);
        return std::pair{rgbColor(p[0], p[1], p[2]), int{p[3]}};
    };
    const std::pair<std::pair<int, int>, ColorValue> opaque[] = {
        {{0, 0}, kRed}, {{1, 0}, 0x00FF00}, {{5, 20}, 0x008080}, {{30, 31}, kBlack}, {{2, 0}, kWhite}};
    for (auto [cell, color] : opaque) {
        EXPECT_EQ(pixelAt(cell.first, cell.second), std::pair(color, 255)) << cell.first << "," << cell.second;
    }
    // Both cells are blue, which is the lower-left colour, so both must be fully transparent.
    for (auto [x, y] : {std::pair{0, 31}, {31, 0}}) EXPECT_EQ(pixelAt(x, y).second, 0) << x << "," << y;
    EXPECT_EQ(outputOf("identify -format '%w %h' " + path), "32 32");
}
