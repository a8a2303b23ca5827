#pragma once
#include "platform/Bitmap.h"

#include <string_view>

// Font sizes in points become em heights in pixels at 96 dots per inch, rounded to the nearest
// pixel with halves away from zero: 200 pt → 267 px, 12 pt → 16 px.
int pointsToPixels(int points);

// The height of a text cell above and below the baseline, in pixels: the design face's Windows
// ascent and descent (OS/2 usWinAscent, usWinDescent) scaled to the em height, each rounded to
// the nearest pixel, halves up. Faces without those metrics use their ascender and descender.
// Both are 0 when no face can be loaded or the em height is not positive.
struct TextMetrics {
    int ascent = 0;
    int descent = 0;
};
TextMetrics textMetrics(int pixelEmHeight);

// Draws UTF-8 text in the design face (see designFaceFile(); whatever fontconfig offers when the
// machine lacks it) with an em height of pixelEmHeight pixels. (x, y) is the top-left corner of
// the text cell, the baseline lies one ascent below y, and the cell (the sum of the advances ×
// (ascent + descent)) is filled with the bitmap's brush colour before the glyphs are drawn in
// black. Anti-aliased glyphs are blended over what lies under them; monochrome glyphs make each
// pixel exactly black or leave it as it was. A character the design face lacks is drawn from
// the first face fontconfig sorts after it that has it, or as the design face's missing-glyph
// shape when none has; invalid UTF-8 reads as U+FFFD. Returns the part of the cell inside the
// bitmap, which is also all that is filled; glyphs are clipped at the bitmap's edges.
Rect textOut(Bitmap& bitmap, int x, int y, std::string_view text, int pixelEmHeight, bool antialias);
