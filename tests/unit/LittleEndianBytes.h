#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Building file fixtures byte by byte: the formats the program reads store numbers little-endian.
using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back((value >> 8) & 0xFF);
}

inline void put32(Bytes& bytes, std::uint32_t value)
{
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

inline void patch32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = (value >> (8 * i)) & 0xFF;
}
