#pragma once
#include <cstdint>
#include <optional>
#include <span>

// How a camera says its picture is to be turned to be seen as meant: EXIF's orientation tag,
// 1 … 8. 1 is the picture as stored; 2 mirrors it left to right, 3 turns it half round, 4 mirrors
// it top to bottom, 5 mirrors it across the diagonal from the top-left corner, 6 turns it a
// quarter clockwise, 7 mirrors it across the other diagonal, 8 turns it a quarter anticlockwise.
constexpr int kStoredOrientation = 1;

// The orientation an APP1 segment of a JPEG holds, given the segment's data (what follows its
// length field). Nothing when the data is not EXIF (it does not start "Exif\0\0"). For EXIF: the
// orientation tag of the first IFD of its TIFF block, in either byte order; a tag that is absent,
// cut short, of another type, pointing outside the segment or out of 1 … 8 gives
// kStoredOrientation, so a damaged tag leaves the picture as stored.
std::optional<int> exifOrientation(std::span<const std::uint8_t> app1);
