#pragma once
#include "platform/Bitmap.h"

#include <optional>

// The picture window's modes: what its radio buttons chose, a drag enlarging a square, or a
// question hiding the picture behind its snapshot.
enum class PictureMode { Enlarge, Dragging, Tint, Levels, Mosaic, Question };

// What "出題" or "戻る" asks of the window: a question hides the picture behind its snapshot;
// otherwise the picture is shown again, scrolled back to where the last question began.
struct QuestionButtonStep {
    bool questionStarted;
    int scrollX;
    int scrollY;
};

// The question's snapshot: the visible square of the picture at the scroll position, which the
// mosaic reads while the picture is hidden.
void copyQuestionSnapshot(const Bitmap& picture, int scrollX, int scrollY, Bitmap& snapshot);

// What the picture window keeps between its handlers, and the rules of its modes, its drag and its
// question, apart from the window: it is told what the pupil did, with the pictures to draw on,
// and answers what the window shows.
struct PictureWindowState {
    PictureMode pictureMode = PictureMode::Enlarge;
    // Where ScrollBox1 stood when the question began; hiding the picture scrolls it back to 0.
    int savedScrollX = 0;
    int savedScrollY = 0;
    // The drag, in picture coordinates: its press point, the x the band was last drawn for, and
    // the side last computed.
    int dragStartX = 0;
    int dragStartY = 0;
    int dragLastX = 0;
    int dragSide = 0;

    // The radio buttons: each enters its mode when it becomes checked. Leaving question mode this
    // way keeps the picture hidden until "戻る"; "解像度" then makes the next "出題" a new question.
    void chooseEnlarge() { pictureMode = PictureMode::Enlarge; }
    void chooseMosaic() { pictureMode = PictureMode::Mosaic; }
    void chooseLevels() { pictureMode = PictureMode::Levels; }
    void chooseTint() { pictureMode = PictureMode::Tint; }

    // A press on the picture starts a drag while "拡大" is checked and no drag runs.
    void pressPicture(bool enlargeChecked, int x, int y);
    // The band follows the pointer: the one drawn last is removed and the square for x drawn.
    // Only the horizontal distance counts; the square lies right of and below the press point.
    void movePointer(bool enlargeChecked, Bitmap& picture, int x);
    // The drag ends: the band goes as it was last drawn, so none of it stays inverted when the
    // release comes at another x than the last move. Returns the square of the picture to
    // enlarge, which is nothing for a side of 0 or when no drag ran.
    std::optional<Rect> releasePointer(bool enlargeChecked, Bitmap& picture, int x);

    // "出題" in mosaic mode starts the question at the scroll position, and the window then takes
    // its snapshot (copyQuestionSnapshot); any other time it ends a question and returns to the
    // position the last one began at (0, 0 before any).
    QuestionButtonStep pressQuestionButton(int scrollX, int scrollY);

    // The mosaic reads the snapshot during a question, since the hidden picture no longer
    // scrolls; otherwise the visible square of the picture.
    bool mosaicReadsSnapshot() const { return pictureMode == PictureMode::Question; }
};
