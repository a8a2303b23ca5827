#pragma once
#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

// What the characters window shows, as its numbers window reports it.

struct GridNumbers {
    int gridCount = 2;              // N, the grid count asked for
    int cellSize = 0;               // s = 290 / N pixels
    int cellsPerSide = 0;           // K = 290 / s, which exceeds N from N = 21 on
    std::vector<std::string> rows;  // K rows of K digits, 1 a black cell; none when K > 32
    std::vector<std::string> allRows;  // the K rows whatever K, for the run-length coding
};

// The numbers of the grid that digitise drew into result for grid count N.
GridNumbers gridNumbers(const Bitmap& result, int gridCount);

struct CharacterNumbers {
    std::string text;  // the typed text, UTF-8
    bool hidden = false;  // question mode: the character and its codes must not be shown
    // What the result area shows, at most one of the two: the 16 rows of smallBitmapRows after
    // "ビットマップ", or the grid after "デジタル化".
    std::vector<std::string> bitmapRows;
    std::optional<GridNumbers> grid;
};

// The first few characters typed, each with its code point, UTF-8, Shift_JIS and 区点; the
// bitmap rows and their size; the grid's rows and its data amount.
constexpr int kMostCharactersShown = 4;
std::string characterReport(const CharacterNumbers& numbers);
