#pragma once
#include "platform/Bitmap.h"

// Bars that show an amount 0 … 255 of one primary, drawn in its full-intensity colour
// (0x0000FF, 0x00FF00 or 0xFF0000) on white.

// The colour of an amount of one primary alone, primary 1 red, 2 green, 3 blue: a, a × 256 or
// a × 65536. The amount 255 gives the full-intensity primary.
constexpr ColorValue pureColor(int primary, int amount)
{
    return static_cast<ColorValue>(amount) << (8 * (primary - 1));
}

// The quiz's upright bars, 25 × 81: the coloured part runs from row
// ((255 − amount) × 81) / 255 to the bottom, so 255 colours all 81 rows and 0 none.
constexpr int kQuizBarWidth = 25;
constexpr int kQuizBarHeight = 81;
int quizBarTop(int amount);
void drawQuizBar(Bitmap& bar, int amount, ColorValue primary);
// The amount a press on row y sets: ((81 − y) × 255) / 81, so the coloured part then starts at
// row y (row 0 gives 255, row 80 gives 3). Rows outside the bar count as its nearest row.
int quizBarAmountAtRow(int y);

// The settings window's lying bars, 89 × 20: the coloured part covers the first
// amount × 89 / 255 columns, so 255 fills all 89 and 1 fills none.
constexpr int kSettingsBarWidth = 89;
constexpr int kSettingsBarHeight = 20;
int settingsBarFilledWidth(int amount);
void drawSettingsBar(Bitmap& bar, int amount, ColorValue primary);
// The amount a click at column x sets: x × 255 / 89, 0 … 252 (255 is reached only by typing
// or stepping). Columns outside the bar count as its nearest column.
int settingsBarAmountAtColumn(int x);
