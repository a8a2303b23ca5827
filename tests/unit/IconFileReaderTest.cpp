#include "icon/IconCanvas.h"
#include "icon/IconFileReader.h"
#include "icon/IconFileWriter.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

const std::string kReadError = "ストリームからの読み込みエラー";
const std::string kInvalidIcon = "アイコンイメージが不正です";

void put16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back((value >> 8) & 0xFF);
}

void put32(Bytes& bytes, std::uint32_t value)
{
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

void putColor(Bytes& bytes, ColorValue color)
{
    for (int channel : {blueOf(color), greenOf(color), redOf(color), 0})
        bytes.push_back(static_cast<std::uint8_t>(channel));
}

void patch32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = (value >> (8 * i)) & 0xFF;
}

ColorValue tableColor(int i) { return rgbColor((i * 53) & 0xFF, (i * 101 + 7) & 0xFF, (i * 29 + 200) & 0xFF); }

// One icon image as a DIB: colour rows and mask rows bottom-up, each row padded to 4 bytes.
struct Dib {
    int width = 32;
    int height = 32;
    int bitsPerPixel = 4;
    std::uint32_t headerSize = 40;
    int tableSize = 16;
    // The colour index of a pixel, or for 24 and 32 bits its colour with the alpha in the top byte.
    std::function<std::uint32_t(int, int)> value = [](int, int) { return 0u; };
    std::function<bool(int, int)> masked = [](int, int) { return false; };

    ColorValue expected(int x, int y) const
    {
        const std::uint32_t v = value(x, y);
        const ColorValue color = bitsPerPixel <= 8 ? tableColor(static_cast<int>(v)) : v & kColorMask;
        return masked(x, y) ? color ^ kWhite : color;
    }

    Bytes bytes() const
    {
        Bytes out;
        put32(out, headerSize);
        put32(out, width);
        put32(out, 2 * height);
        put16(out, 1);
        put16(out, bitsPerPixel);
        for (std::uint32_t field : {0, 0, 0, 0}) put32(out, field);
        put32(out, bitsPerPixel <= 8 ? tableSize : 0);
        put32(out, 0);
        out.resize(headerSize, 0);
        if (bitsPerPixel <= 8)
            for (int i = 0; i < tableSize; ++i) putColor(out, tableColor(i));
        for (int y = height - 1; y >= 0; --y) {
            Bytes row((width * bitsPerPixel + 31) / 32 * 4, 0);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = value(x, y);
                if (bitsPerPixel <= 8) {
                    const int bit = x * bitsPerPixel;
                    row[bit / 8] |= v << (8 - bitsPerPixel - bit % 8);
                } else {
                    const int at = x * bitsPerPixel / 8;
                    const int bgra[] = {blueOf(v), greenOf(v), redOf(v), static_cast<int>(v >> 24)};
                    for (int i = 0; i < bitsPerPixel / 8; ++i) row[at + i] = static_cast<std::uint8_t>(bgra[i]);
                }
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        for (int y = height - 1; y >= 0; --y) {
            Bytes row((width + 31) / 32 * 4, 0);
            for (int x = 0; x < width; ++x)
                if (masked(x, y)) row[x / 8] |= 0x80 >> (x % 8);
            out.insert(out.end(), row.begin(), row.end());
        }
        return out;
    }
};

Bytes icoFile(const std::vector<Bytes>& images, std::uint32_t type = 1)
{
    Bytes file;
    put16(file, 0);
    put16(file, type);
    put16(file, images.size());
    std::uint32_t offset = 6 + 16 * images.size();
    for (const Bytes& image : images) {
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

Dib plain(int width, int height, int bitsPerPixel, std::uint32_t value)
{
    Dib dib{width, height, bitsPerPixel};
    dib.tableSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    dib.value = [value](int, int) { return value; };
    return dib;
}

std::string failureOf(const Bytes& file)
{
    try {
        decodeIconPreview(file);
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no failure";
}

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
    const std::pair<int, int> sizes[] = {{32, 32}, {16, 16}, {48, 48}, {13, 9}};
    for (int bitsPerPixel : {1, 4, 8, 24, 32})
        for (auto [width, height] : sizes) {
            Dib dib{width, height, bitsPerPixel};
            if (bitsPerPixel <= 8) {
                // Eight bits with a table of 200 colours checks the header's colour count.
                const int tableSize = bitsPerPixel == 8 ? 200 : 1 << bitsPerPixel;
                dib.tableSize = tableSize;
                dib.value = [tableSize](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % tableSize); };
            } else
                dib.value = [](int x, int y) { return rgbColor(7 * x, 5 * y, (x * y) & 0xFF); };
            dib.masked = [](int x, int y) { return (x + 2 * y) % 5 == 0; };
            expectPreviewShows(decodeIconPreview(icoFile({dib.bytes()})), dib);
        }
}

TEST(IconFileReader, LongerHeadersAreSkippedByTheirSize)
{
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
        if (y != 0) return 0xFF00FF00;
        if (x == 0) return 0x000000FF;  // red, fully transparent
        if (x == 1) return 0x800000FF;  // red, half covered
        return 0xFFFF0000;
    };
    dib.masked = [](int x, int y) { return x == 2 && y == 0; };
    const Bitmap preview = decodeIconPreview(icoFile({dib.bytes()}));
    EXPECT_EQ(preview.pixel(0, 0), kWhite);
    EXPECT_EQ(preview.pixel(1, 0), rgbColor(255, 127, 127));
    EXPECT_EQ(preview.pixel(2, 0), 0xFF0000u);
    EXPECT_EQ(preview.pixel(5, 5), 0x00FF00u);
}

TEST(IconFileReader, ChoosesTheImageNearest32By32ThenTheDeepest)
{
    const Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};
    Bytes damaged = plain(32, 32, 4, 1).bytes();
    patch32(damaged, 16, 2);  // run-length compression
    const Bytes a16 = plain(16, 16, 4, 1).bytes();
    struct Case {
        const char* name;
        std::vector<Bytes> images;
        ColorValue topLeft;
    };
    const Case cases[] = {
        {"32 × 32, deepest",
         {a16, plain(32, 32, 4, 2).bytes(), plain(32, 32, 8, 3).bytes(), plain(48, 48, 32, 0x123456).bytes(),
          plain(32, 32, 1, 1).bytes()},
         tableColor(3)},
        {"16 before 48", {plain(48, 48, 24, 0x123456).bytes(), a16}, tableColor(1)},
        {"PNG passed over", {png, a16}, tableColor(1)},
        {"damaged passed over", {damaged, a16}, tableColor(1)},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeIconPreview(icoFile(c.images)).pixel(0, 0), c.topLeft) << c.name;
}

TEST(IconFileReader, FailuresCarryTheMessagesOfTheOpenButton)
{
    const Bytes good = icoFile({plain(32, 32, 4, 1).bytes()});
    auto withImageField = [&good](std::size_t field, std::uint32_t value) {
        Bytes file = good;
        patch32(file, 22 + field, value);
        return file;
    };
    Bytes bmpFile{'B', 'M'};
    put32(bmpFile, 54 + 32 * 32 * 3);
    bmpFile.resize(54 + 32 * 32 * 3, 0);
    Bytes cutDirectory = good;
    cutDirectory[4] = 2;
    cutDirectory.resize(6 + 16 + 10);
    Bytes offsetPastEnd = good;
    patch32(offsetPastEnd, 18, 0xFFFFFFF0);
    Bytes shortEntry = good;  // the entry ends before the image's mask
    patch32(shortEntry, 14, good.size() - 22 - 1);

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
        {"only a PNG image", icoFile({Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}}), kInvalidIcon},
        {"entry shorter than its image", shortEntry, kInvalidIcon},
        {"core header", withImageField(0, 12), kInvalidIcon},
        {"header longer than the image", withImageField(0, 0x7FFFFFFF), kInvalidIcon},
        {"width 0", withImageField(4, 0), kInvalidIcon},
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
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.file), c.message) << c.name;
}

TEST(IconFileReader, AnyCutOrChangedByteGivesAPictureOrAnError)
{
    Bitmap model(kIconSide, kIconSide, kWhite);
    model.setPixel(4, 4, 0x0000FF);
    const Bytes good = encodeIconFile(model);
    auto decodesOrFails = [](const Bytes& file) {
        try {
            const Bitmap preview = decodeIconPreview(file);
            return preview.width() == kIconSide && preview.height() == kIconSide;
        } catch (const PlatformError&) {
            return true;
        }
    };
    for (std::size_t length = 0; length < good.size(); ++length)
        ASSERT_TRUE(decodesOrFails(Bytes(good.begin(), good.begin() + length))) << length;
    for (std::size_t at = 0; at < good.size(); ++at)
        for (std::uint8_t value : {0x00, 0x01, 0x80, 0xFF}) {
            Bytes file = good;
            file[at] = value;
            ASSERT_TRUE(decodesOrFails(file)) << at << " = " << int{value};
        }
}
