#pragma once
#include "icon/IconColorIndices.h"

#include <optional>
#include <string>
#include <vector>

// The icon's 32 × 32 colour indices coded two ways, against the 4096 bits of its pixel data:
// run-length coding by colour, with the pairs of shownRow (the row of the cell the numbers
// report on) when there is one, and Huffman coding, with a table of the colours in use.
std::vector<std::string> iconCompressionLines(const IconColorIndices& indices, std::optional<int> shownRow);
