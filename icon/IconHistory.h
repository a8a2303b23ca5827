#pragma once
#include "icon/IconCanvas.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

// The 32 × 32 cells of the icon, row by row: all that undo and redo bring back. The brushes and
// everything else of the window stay as they are.
using IconCells = std::array<ColorValue, kIconSide * kIconSide>;

IconCells iconCellsOf(const Bitmap& model);
// Writes the cells into the model and repaints every cell interior of the view from it, as
// opening an icon file does; the grid lines are left as they are.
void showIconCells(Bitmap& view, Bitmap& model, const IconCells& cells);

// How many steps can be undone; a further step drops the oldest.
constexpr int kIconHistorySteps = 100;

// The steps of the drawing that can be undone and redone. A step is kept as the cells before and
// after it, so undoing shows exactly what the drawing was before the step.
class IconHistory {
public:
    // A step that changed the cells from before to after; one that changed nothing is no step.
    // A new step drops the steps that could have been redone.
    void record(const IconCells& before, const IconCells& after);
    // The cells to show after undoing the last step, or nothing when no step is left.
    std::optional<IconCells> undo();
    // The cells to show after redoing the step undone last, or nothing when none is left.
    std::optional<IconCells> redo();

private:
    struct Step {
        IconCells before;
        IconCells after;
    };
    std::deque<Step> done_;
    std::vector<Step> undone_;
};
