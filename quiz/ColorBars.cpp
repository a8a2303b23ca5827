/*
 * Maps an amount to a bar's coloured extent, and a pointer position back to an amount, with
 * integer division rounding down both ways.
 */
#include "quiz/ColorBars.h"

#include <algorithm>

// For amount 128: (127 × 81) / 255 = 40, so rows 40 … 80 are coloured.
int quizBarTop(int amount) { return ((255 - amount) * kQuizBarHeight) / 255; }

void drawQuizBar(Bitmap& bar, int amount, ColorValue primary)
{
    bar.fillRect({0, 0, kQuizBarWidth, kQuizBarHeight}, kWhite);
    bar.fillRect({0, quizBarTop(amount), kQuizBarWidth, kQuizBarHeight}, primary);
}

int quizBarAmountAtRow(int y)
{
    const int row = std::clamp(y, 0, kQuizBarHeight - 1);
    return ((kQuizBarHeight - row) * 255) / kQuizBarHeight;
}

// For amount 128: 128 × 89 / 255 = 44 columns.
int settingsBarFilledWidth(int amount) { return amount * kSettingsBarWidth / 255; }

void drawSettingsBar(Bitmap& bar, int amount, ColorValue primary)
{
    bar.fillRect({0, 0, kSettingsBarWidth, kSettingsBarHeight}, kWhite);
    bar.fillRect({0, 0, settingsBarFilledWidth(amount), kSettingsBarHeight}, primary);
}

int settingsBarAmountAtColumn(int x) { return std::clamp(x, 0, kSettingsBarWidth - 1) * 255 / kSettingsBarWidth; }
