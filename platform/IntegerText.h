#pragma once
#include <string_view>

// A text read as a signed 32-bit decimal number, as the windows read their boxes: leading
// spaces, an optional sign, ASCII digits and nothing after them. Any other text, and a number
// beyond 32 bits, reads 0.
int integerOrZero(std::string_view text);
