#include "picturefiles/ExifOrientation.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<std::uint8_t, 6> kExifSignature{'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint32_t kTiffMagic = 42;
constexpr std::uint32_t kOrientationTag = 0x0112;
constexpr std::uint32_t kShortType = 3;
constexpr std::uint64_t kEntrySize = 12;

// Numbers of a TIFF block in its byte order. A number that does not lie wholly inside the block
// reads as nothing, however large its offset.
class TiffNumbers {
public:
    TiffNumbers(std::span<const std::uint8_t> block, bool bigEndian) : block_(block), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> at(std::uint64_t offset, std::size_t size) const
    {
        if (offset > block_.size() || block_.size() - offset < size) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | block_[offset + (bigEndian_ ? i : size - 1 - i)];
        return value;
    }

private:
    std::span<const std::uint8_t> block_;
    bool bigEndian_;
};

int orientationInTiff(std::span<const std::uint8_t> tiff)
{
    if (tiff.size() < 2 || tiff[0] != tiff[1] || (tiff[0] != 'I' && tiff[0] != 'M')) return kStoredOrientation;
    const TiffNumbers numbers(tiff, tiff[0] == 'M');
    if (numbers.at(2, 2) != kTiffMagic) return kStoredOrientation;
    const std::optional<std::uint32_t> ifd = numbers.at(4, 4);
    const std::optional<std::uint32_t> entries = ifd ? numbers.at(*ifd, 2) : std::nullopt;
    if (!entries) return kStoredOrientation;
    // Entries are read while they lie inside the block; one cut short ends the directory.
    for (std::uint64_t entry = std::uint64_t{*ifd} + 2, end = entry + *entries * kEntrySize; entry < end;
         entry += kEntrySize) {
        const std::optional<std::uint32_t> tag = numbers.at(entry, 2);
        if (!tag) break;
        if (*tag != kOrientationTag) continue;
        // One SHORT, held in the first two bytes of the entry's value field.
        if (numbers.at(entry + 2, 2) != kShortType || numbers.at(entry + 4, 4) != 1u) break;
        const std::optional<std::uint32_t> value = numbers.at(entry + 8, 2);
        return value && *value >= 1 && *value <= 8 ? static_cast<int>(*value) : kStoredOrientation;
    }
    return kStoredOrientation;
}
}  // namespace

std::optional<int> exifOrientation(std::span<const std::uint8_t> app1)
{
    if (app1.size() < kExifSignature.size() || !std::equal(kExifSignature.begin(), kExifSignature.end(), app1.begin()))
        return std::nullopt;
    return orientationInTiff(app1.subspan(kExifSignature.size()));
}
