#include "icon/IconHistory.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {
// Drawing number n: every cell has colour value n, so the drawing an undo or redo gives back reads
// as its number.
IconCells drawingNumber(int n)
{
    IconCells cells;
    cells.fill(static_cast<ColorValue>(n));
    return cells;
}

std::optional<int> numberOf(const std::optional<IconCells>& cells)
{
    if (!cells) return std::nullopt;
    return static_cast<int>(cells->front());
}

// A step from one drawing to another, or an undo or redo with the drawing it should give back
// (none when there is nothing to undo or redo).
struct Action {
    enum Kind { Step, Undo, Redo } kind;
    int from = 0;
    int to = 0;
    std::optional<int> shows = std::nullopt;
};
Action step(int from, int to) { return {Action::Step, from, to}; }
Action undo(std::optional<int> shows) { return {Action::Undo, 0, 0, shows}; }
Action redo(std::optional<int> shows) { return {Action::Redo, 0, 0, shows}; }

struct Case {
    const char* name;
    std::vector<Action> actions;
};
}  // namespace

TEST(IconHistory, UndoesAndRedoesStepsInOrder)
{
    const Case cases[] = {
        {"nothing to undo or redo at first", {undo({}), redo({}), step(0, 1), undo(0)}},
        {"undo past the first step does nothing, redo comes back",
         {step(0, 1), step(1, 2), undo(1), undo(0), undo({}), redo(1), redo(2), redo({}), undo(1)}},
        {"redo after a new step does nothing",
         {step(0, 1), step(1, 2), undo(1), step(1, 3), redo({}), undo(1), undo(0), redo(1), redo(3)}},
        {"a step that changes nothing is none", {step(0, 1), step(1, 1), undo(0), undo({})}},
        {"and keeps what could be redone", {step(0, 1), undo(0), step(0, 0), redo(1)}},
        {"the cells before a step come back even when they are not the last step's",
         {step(0, 1), step(5, 2), undo(5), undo(0), redo(1), redo(2)}},
    };
    for (const Case& c : cases) {
        IconHistory history;
        for (std::size_t i = 0; i < c.actions.size(); ++i) {
            const Action& action = c.actions[i];
            switch (action.kind) {
            case Action::Step: history.record(drawingNumber(action.from), drawingNumber(action.to)); break;
            case Action::Undo: EXPECT_EQ(numberOf(history.undo()), action.shows) << c.name << ", action " << i; break;
            case Action::Redo: EXPECT_EQ(numberOf(history.redo()), action.shows) << c.name << ", action " << i; break;
            }
        }
    }
}

TEST(IconHistory, KeepsTheLastStepsAndDropsTheOldest)
{
    IconHistory history;
    for (int n = 0; n <= kIconHistorySteps; ++n) history.record(drawingNumber(n), drawingNumber(n + 1));
    for (int n = kIconHistorySteps; n >= 1; --n) ASSERT_EQ(numberOf(history.undo()), n);
    EXPECT_EQ(numberOf(history.undo()), std::nullopt) << "the first step was dropped";
    for (int n = 2; n <= kIconHistorySteps + 1; ++n) ASSERT_EQ(numberOf(history.redo()), n);
    EXPECT_EQ(numberOf(history.redo()), std::nullopt);
}

// Undo and redo repaint the drawing from its cells alone: the view comes out exactly as it was
// when the cells were taken, grid lines included.
TEST(IconHistory, CellsTakenFromTheModelShowTheSameDrawingAgain)
{
    Bitmap view(kIconViewSide, kIconViewSide);
    Bitmap model(kIconSide, kIconSide);
    clearIconCanvas(view, model);
    paintIconCellAt(view, model, 15, 25, 0x0000FF);
    paintIconCellAt(view, model, 315, 5, 0x123456);
    paintIconCellAt(view, model, 5, 315, 0xABCDEF);
    const IconCells cells = iconCellsOf(model);

    Bitmap otherView(kIconViewSide, kIconViewSide);
    Bitmap otherModel(kIconSide, kIconSide);
    clearIconCanvas(otherView, otherModel);
    paintIconCellAt(otherView, otherModel, 55, 45, 0x00FF00);
    showIconCells(otherView, otherModel, cells);
    EXPECT_TRUE(changedPixels(model, otherModel).empty());
    EXPECT_TRUE(changedPixels(view, otherView).empty());
}
