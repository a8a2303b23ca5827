/*
 * Tests exifOrientation on a segment's bytes. Data without the Exif signature gives no value. A
 * damaged or absent tag gives 1. Otherwise the tag's value from 1 to 8 comes back. The cases cover
 * both TIFF byte orders, segments that are not Exif, single damaged fields patched into a good
 * segment, and every truncation of a good segment.
 */
#include "picturefiles/ExifOrientation.h"

#include "JpegFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using jpegfixtures::Bytes;
using jpegfixtures::exifSegment;

// Offsets in exifSegment's data: the TIFF header from 6, the first IFD's entry count at 14, its
// second entry (the orientation) from 28: tag, type at 30, count at 32, value at 36.
constexpr std::size_t kByteOrder = 6;
// The four-byte offset to the first IFD, counted from the TIFF header at 6.
constexpr std::size_t kIfdOffset = 10;
constexpr std::size_t kEntryCount = 14;
constexpr std::size_t kOrientationEntry = 28;
constexpr std::size_t kOrientationValue = 36;

// Copies the bytes and overwrites them from `at` onwards; at() throws if a patch runs past the
// end.
Bytes patched(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> values)
{
    for (std::uint8_t value : values) bytes.at(at++) = value;
    return bytes;
}

Bytes text(const std::string& characters) { return Bytes(characters.begin(), characters.end()); }
}  // namespace

TEST(ExifOrientation, TagOfTheFirstIfdInEitherByteOrder)
{
    // Written out by hand: the orientation as the only entry, 6 big-endian, 3 little-endian.
    const Bytes bigEndian{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1,
                          0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0};
    const Bytes littleEndian{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                             0x12, 0x01, 3, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(exifOrientation(bigEndian), 6);
    EXPECT_EQ(exifOrientation(littleEndian), 3);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(exifOrientation(exifSegment(orientation, true)), orientation) << "MM " << orientation;
        EXPECT_EQ(exifOrientation(exifSegment(orientation, false)), orientation) << "II " << orientation;
    }
}

TEST(ExifOrientation, OtherSegmentsAreNotExif)
{
    // Each is turned away at the signature: empty data, "Exif" without both zero bytes, another
    // segment's name, and lower-case "exif".
    for (const Bytes& data : {Bytes{}, text("Exif"), text(std::string("Exif\0", 5)),
                              text(std::string("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta>", 40)),
                              text(std::string("exif\0\0MM", 8))})
        EXPECT_EQ(exifOrientation(data), std::nullopt) << data.size();
}

TEST(ExifOrientation, DamagedOrAbsentTagsLeaveThePictureAsStored)
{
    const Bytes six = exifSegment(6, true);
    struct Case {
        const char* what;
        Bytes data;
    };
    // The segment is 44 bytes long. An IFD at 38 starts right at its end, and one at 37 leaves one
    // byte for the two-byte count. The value 262 is 0x0106, whose low byte alone would read 6, so
    // the full 16 bits must be checked.
    const Case cases[] = {
        {"nothing after the signature", text(std::string("Exif\0\0", 6))},
        {"mixed byte order", patched(six, kByteOrder, {'M', 'I'})},
        {"no byte order", patched(six, kByteOrder, {'X', 'X'})},
        {"not TIFF's 42", patched(six, kByteOrder + 2, {0, 43})},
        {"no orientation tag", patched(six, kOrientationEntry, {0x01, 0x13})},
        {"no entries", patched(six, kEntryCount, {0, 0})},
        {"IFD far outside the segment", patched(six, kIfdOffset, {0xFF, 0xFF, 0xFF, 0xF0})},
        {"IFD just past the segment's end", patched(six, kIfdOffset, {0, 0, 0, 38})},
        {"IFD whose count runs past the end", patched(six, kIfdOffset, {0, 0, 0, 37})},
        {"type LONG", patched(six, kOrientationEntry + 2, {0, 4})},
        {"two values", patched(six, kOrientationEntry + 4, {0, 0, 0, 2})},
        {"value 0", patched(six, kOrientationValue, {0, 0})},
        {"value 9", patched(six, kOrientationValue, {0, 9})},
        {"value 262", patched(six, kOrientationValue, {1, 6})},
    };
    for (const Case& c : cases) EXPECT_EQ(exifOrientation(c.data), 1) << c.what;

    // A directory claiming more entries than the segment holds still gives those it does hold.
    EXPECT_EQ(exifOrientation(patched(six, kEntryCount, {0xFF, 0xFF})), 6);
}

TEST(ExifOrientation, SegmentCutShortGivesTheTagOnlyWhenItsValueIsWhole)
{
    for (const bool bigEndian : {true, false}) {
        const Bytes whole = exifSegment(8, bigEndian);
        for (std::size_t size = 6; size < whole.size(); ++size) {
            const Bytes cut = jpegfixtures::prefix(whole, size);
            // The value's two bytes end at 38, so every shorter cut gives 1. Cuts start at 6, so
            // the signature is always whole and never gives no value.
            EXPECT_EQ(exifOrientation(cut), size >= kOrientationValue + 2 ? 8 : 1) << size << (bigEndian ? " MM" : " II");
        }
    }
}
