/*
 * Keeps the enlarged editor view and the 32 × 32 model bitmap in step. Painting fills a cell in
 * both, clearing whitens both and redraws the grid, and showIconModel repaints every view cell
 * from the model.
 */
#include "icon/IconCanvas.h"

namespace {
// The coordinate of the last grid line, 320; the lines run from 0 to kGridEnd inclusive.
constexpr int kGridEnd = kIconSide * kIconCellPitch;

bool isIconCell(int column, int row) { return column >= 0 && column < kIconSide && row >= 0 && row < kIconSide; }
}  // namespace

void paintIconCellAt(Bitmap& view, Bitmap& model, int x, int y, ColorValue color)
{
    const int column = iconCellAt(x);
    const int row = iconCellAt(y);
    // iconCellAt truncates toward zero, so this check is what drops cells left of, above, right of
    // or below the icon.
    if (!isIconCell(column, row)) return;
    view.fillRect(iconCellInterior(column, row), color);
    model.setPixel(column, row, color);
}

void clearIconCanvas(Bitmap& view, Bitmap& model)
{
    view.fillRect({0, 0, kGridEnd, kGridEnd}, kWhite);
    view.pen() = Pen{kIconGridColor};
    // x runs 0, 10, …, 320, which gives 33 vertical lines; the loop below draws the 33 horizontal
    // ones.
    for (int x = 0; x <= kGridEnd; x += kIconCellPitch) {
        view.moveTo(x, 0);
        view.lineTo(x, kGridEnd);
    }
    for (int y = 0; y <= kGridEnd; y += kIconCellPitch) {
        view.moveTo(0, y);
        view.lineTo(kGridEnd, y);
    }
    model.fillRect({0, 0, kIconSide, kIconSide}, kWhite);
}

void showIconModel(Bitmap& view, const Bitmap& model)
{
    for (int column = 0; column < kIconSide; ++column)
        for (int row = 0; row < kIconSide; ++row)
            view.fillRect(iconCellInterior(column, row), model.pixel(column, row));
}
