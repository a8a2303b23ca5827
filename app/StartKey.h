#pragma once
#include <string_view>

// The start key the teacher announces: its text read as a signed 32-bit decimal number
// (leading spaces, an optional sign, ASCII digits, nothing after them); any other text reads 0.
int startKeyNumber(std::string_view text);

// The tens digit of the start key, with the sign of the number: n mod 100 div 10, both
// truncating toward zero, so -9 .. 9. Only 0 .. 9 open a window.
int startKeyTensDigit(std::string_view text);
