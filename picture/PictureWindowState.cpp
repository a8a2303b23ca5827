/*
 * Carries out the drag and question rules on PictureWindowState's fields, drawing the rubber band
 * on the picture passed in. A drag runs press, moves, release: pressPicture records the corner and
 * enters Dragging, movePointer erases the band for dragLastX and draws the one for the new x, and
 * releasePointer erases the last band and returns the square. Because drawEnlargeBand inverts
 * pixels, drawing the same band twice restores the picture.
 */
#include "picture/PictureWindowState.h"

#include "picture/EnlargeBand.h"
#include "picture/VisibleSquare.h"

#include <cstdlib>

void PictureWindowState::pressPicture(bool enlargeChecked, int x, int y)
{
    if (!enlargeChecked || pictureMode != PictureMode::Enlarge) return;
    dragStartX = x;
    dragLastX = x;
    dragStartY = y;
    pictureMode = PictureMode::Dragging;
}

void PictureWindowState::movePointer(bool enlargeChecked, Bitmap& picture, int x)
{
    if (!enlargeChecked || pictureMode != PictureMode::Dragging) return;
    // The erasing pass must use dragLastX's side, the band actually drawn; any other side would
    // leave pixels inverted.
    dragSide = std::abs(dragLastX - dragStartX);
    drawEnlargeBand(picture, dragStartX, dragStartY, dragSide);
    dragSide = std::abs(x - dragStartX);
    drawEnlargeBand(picture, dragStartX, dragStartY, dragSide);
    dragLastX = x;
}

std::optional<Rect> PictureWindowState::releasePointer(bool enlargeChecked, Bitmap& picture, int x)
{
    if (!enlargeChecked || pictureMode != PictureMode::Dragging) return std::nullopt;
    pictureMode = PictureMode::Enlarge;
    drawEnlargeBand(picture, dragStartX, dragStartY, std::abs(dragLastX - dragStartX));
    dragSide = std::abs(x - dragStartX);
    // A release at the press x gives side 0 and no square. A press at x 10 and release at 60 gives
    // Rect{10, y, 60, y + 50}.
    if (dragSide == 0) return std::nullopt;
    return Rect{dragStartX, dragStartY, dragStartX + dragSide, dragStartY + dragSide};
}

void copyQuestionSnapshot(const Bitmap& picture, int scrollX, int scrollY, Bitmap& snapshot)
{
    snapshot.copyRect({0, 0, kVisibleSide, kVisibleSide}, picture,
                      {scrollX, scrollY, scrollX + kVisibleSide, scrollY + kVisibleSide});
}

QuestionButtonStep PictureWindowState::pressQuestionButton(int scrollX, int scrollY)
{
    if (pictureMode == PictureMode::Mosaic) {
        pictureMode = PictureMode::Question;
        savedScrollX = scrollX;
        savedScrollY = scrollY;
        return {true, scrollX, scrollY};
    }
    // In any other mode the mode is kept, but the saved position is still returned with
    // questionStarted false.
    if (pictureMode == PictureMode::Question) pictureMode = PictureMode::Mosaic;
    return {false, savedScrollX, savedScrollY};
}
