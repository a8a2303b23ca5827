#pragma once
#include <string_view>

// The tens digit of the start key the teacher announces, with the sign of its number: the text
// read as integerOrZero() does, then n mod 100 div 10, both truncating toward zero, so -9 .. 9.
// Only 0 .. 9 open a window.
int startKeyTensDigit(std::string_view text);
