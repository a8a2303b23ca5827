/*
 * Copies the model's cells row by row into an array and back, and keeps undo and redo as two
 * stacks of before/after pairs; undo and redo move the newest step between them and return its
 * before or after cells.
 */
#include "icon/IconHistory.h"

IconCells iconCellsOf(const Bitmap& model)
{
    IconCells cells{};
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column) cells[row * kIconSide + column] = model.pixel(column, row);
    return cells;
}

void showIconCells(Bitmap& view, Bitmap& model, const IconCells& cells)
{
    for (int row = 0; row < kIconSide; ++row)
        for (int column = 0; column < kIconSide; ++column) model.setPixel(column, row, cells[row * kIconSide + column]);
    showIconModel(view, model);
}

void IconHistory::record(const IconCells& before, const IconCells& after)
{
    if (before == after) return;
    undone_.clear();
    done_.push_back({before, after});
    // With kIconHistorySteps at 100, the 101st step drops the oldest from the front.
    if (done_.size() > kIconHistorySteps) done_.pop_front();
}

std::optional<IconCells> IconHistory::undo()
{
    if (done_.empty()) return std::nullopt;
    undone_.push_back(done_.back());
    done_.pop_back();
    return undone_.back().before;
}

std::optional<IconCells> IconHistory::redo()
{
    if (undone_.empty()) return std::nullopt;
    done_.push_back(undone_.back());
    undone_.pop_back();
    return done_.back().after;
}
