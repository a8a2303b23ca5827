#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Appends the numbers and tags of a binary file format to its bytes, numbers little-endian as the
// icon and WAV formats store them.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void u16(std::uint32_t value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(value);
        u16(value >> 16);
    }
    // A tag such as "RIFF", byte by byte: GCC 12 at -O3 takes a ranged insert into a reserved
    // buffer for a write past its end and warns.
    void tag(std::string_view text)
    {
        for (const char c : text) u8(static_cast<std::uint8_t>(c));
    }

private:
    std::vector<std::uint8_t>& bytes_;
};
