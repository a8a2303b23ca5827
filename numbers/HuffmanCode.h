#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Huffman coding of symbols 0, 1, 2, … by how often each occurs. Every symbol that occurs starts
// as a group of its own; the two groups with the smallest counts are joined again and again
// until one is left. Of equal counts the group holding the smaller symbol is taken first. The
// first-taken group's symbols get bit 0 in front of their codes, the second's bit 1. A single
// symbol in use gets the code "0".

struct HuffmanEntry {
    int symbol = 0;
    std::int64_t count = 0;
    std::string code;  // of "0" and "1"
    bool operator==(const HuffmanEntry&) const = default;
};

// The code of every symbol whose count is above 0, smallest symbol first.
std::vector<HuffmanEntry> huffmanCode(const std::vector<std::int64_t>& counts);

// The bits of the coded data: each count times the length of its code.
std::int64_t huffmanCodedBits(const std::vector<HuffmanEntry>& code);

// The bits of a fixed-length code for symbolsInUse symbols: the fewest that tell them apart,
// max(1, ⌈log₂ k⌉), so that the class sees what Huffman coding saves over it.
int fixedLengthCodeBits(int symbolsInUse);
