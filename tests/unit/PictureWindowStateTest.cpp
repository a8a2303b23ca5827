/*
 * Tests of PictureWindowState, the state behind the picture window. Pressing, moving and releasing
 * the pointer drive a drag: it draws a band on the picture while it runs and yields the square to
 * enlarge. Pressing the question button switches between mosaic and question modes and remembers
 * the scroll position at which a question began. The tests set the public pictureMode field
 * directly and check it after each call. copyQuestionSnapshot is checked on its own: it copies the
 * visible square of the picture into a fixed-size snapshot.
 */
#include "picture/PictureWindowState.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <optional>

using enum PictureMode;

namespace {
// Casts the mode to int so that a failing check can print it as a number.
int value(PictureMode mode) { return static_cast<int>(mode); }
}  // namespace

// Only the first case changes the mode: Enlarge with the box checked becomes Dragging. An
// unchecked box, a drag already running, and every other mode leave the mode as it was.
TEST(PictureWindowState, APressStartsADragOnlyWithEnlargeCheckedAndNoDragRunning)
{
    struct Case {
        bool enlargeChecked;
        PictureMode modeBefore;
        PictureMode modeAfter;
    };
    const Case cases[] = {
        {true, Enlarge, Dragging}, {false, Enlarge, Enlarge}, {true, Dragging, Dragging},
        {true, Mosaic, Mosaic},    {true, Levels, Levels},    {true, Question, Question},
    };
    for (const Case& c : cases) {
        // The designated initializer sets only pictureMode, so the rest of the state keeps its
        // defaults.
        PictureWindowState state{.pictureMode = c.modeBefore};
        state.pressPicture(c.enlargeChecked, 200, 100);
        EXPECT_EQ(state.pictureMode, c.modeAfter) << c.enlargeChecked << " " << value(c.modeBefore);
    }
}

// Dragging 50 pixels to the left from (200, 100) enlarges the square (200, 100)–(250, 150); the
// band is gone afterwards, also when the release comes at another x than the last move.
TEST(PictureWindowState, ADragLeavesThePictureAsItWasAndGivesTheSquareOfItsHorizontalDistance)
{
    // A fixed seed gives the same random picture on every run. Because the picture is random, a
    // band left behind anywhere would show up as a pixel difference.
    const Bitmap before = randomPicture(400, 300, 7);
    // For 150, 120 and 260 the side |releaseX − 200| is 50, 80 and 60. 120 and 260 differ from the
    // last move at 150, and 260 lies to the right of the press.
    for (const int releaseX : {150, 120, 260}) {
        Bitmap picture = before;
        PictureWindowState state;
        state.pressPicture(true, 200, 100);
        state.movePointer(true, picture, 180);
        EXPECT_FALSE(samePixels(picture, before)) << "the band is drawn while the mouse moves";
        state.movePointer(true, picture, 150);
        const std::optional<Rect> square = state.releasePointer(true, picture, releaseX);
        const int side = std::abs(releaseX - 200);
        // The press point stays the top-left corner on whichever side the release falls. Releasing
        // at 120 gives {200, 100, 280, 180}.
        EXPECT_EQ(square, (Rect{200, 100, 200 + side, 100 + side})) << releaseX;
        EXPECT_TRUE(samePixels(picture, before)) << releaseX;
        EXPECT_EQ(state.pictureMode, Enlarge);
    }
}

TEST(PictureWindowState, NoSquareForAReleaseWhereThePressWasOrWithoutADrag)
{
    const Bitmap before = randomPicture(300, 300, 8);
    Bitmap picture = before;
    PictureWindowState state;
    state.pressPicture(true, 40, 60);
    // A release at the press's own x gives a side of 0, so there is no square, and the drag ends.
    EXPECT_EQ(state.releasePointer(true, picture, 40), std::nullopt);

    // After that release the drag is over, so this move draws nothing and the following release
    // returns no square.
    state.movePointer(true, picture, 90);
    EXPECT_EQ(state.releasePointer(true, picture, 90), std::nullopt) << "no drag runs";
    EXPECT_TRUE(samePixels(picture, before));

    state.pressPicture(true, 40, 60);
    // With the box unchecked during a drag, no band is drawn and the release gives no square. The
    // mode then stays Dragging instead of going back to Enlarge.
    state.movePointer(false, picture, 90);
    EXPECT_TRUE(samePixels(picture, before)) << "another mode was chosen during the drag";
    EXPECT_EQ(state.releasePointer(false, picture, 90), std::nullopt);
    EXPECT_EQ(state.pictureMode, Dragging);
}

// "出題" starts a question only in mosaic mode; "戻る" and the button in any other mode return to
// where the last question began.
TEST(PictureWindowState, TheQuestionButtonStartsAQuestionInMosaicModeOnly)
{
    // One state runs through all the steps, because each returned scroll position is the one saved
    // by the last question started.
    PictureWindowState state;
    struct Step {
        PictureMode modeBefore;
        int scrollX, scrollY;
        bool started;
        int returnedX, returnedY;
        PictureMode modeAfter;
    };
    // Before any question has begun, the returned position is 0, 0. Mosaic at 120, 80 saves that
    // position; Question, Tint and Levels all return the saved position. The second Mosaic step
    // replaces it with 7, 9.
    const Step steps[] = {
        {Enlarge, 50, 60, false, 0, 0, Enlarge},
        {Mosaic, 120, 80, true, 120, 80, Question},
        {Question, 0, 0, false, 120, 80, Mosaic},
        {Tint, 300, 200, false, 120, 80, Tint},
        {Mosaic, 7, 9, true, 7, 9, Question},
        {Levels, 0, 0, false, 7, 9, Levels},
    };
    for (const Step& s : steps) {
        state.pictureMode = s.modeBefore;
        const QuestionButtonStep step = state.pressQuestionButton(s.scrollX, s.scrollY);
        EXPECT_EQ(step.questionStarted, s.started) << value(s.modeBefore);
        EXPECT_EQ(step.scrollX, s.returnedX) << value(s.modeBefore);
        EXPECT_EQ(step.scrollY, s.returnedY) << value(s.modeBefore);
        EXPECT_EQ(state.pictureMode, s.modeAfter) << value(s.modeBefore);
        // The mosaic reads the snapshot exactly when the step ends in Question mode.
        EXPECT_EQ(state.mosaicReadsSnapshot(), s.modeAfter == Question);
    }
}

TEST(PictureWindowState, TheSnapshotIsTheVisibleSquareWithWhiteBeyondThePicture)
{
    const Bitmap picture = randomPicture(500, 450, 9);
    Bitmap snapshot(405, 405, kBlack);
    // With the scroll at 95, 45, the snapshot's last pixel (404, 404) lands on picture pixel (499,
    // 449), the picture's own last pixel.
    copyQuestionSnapshot(picture, 95, 45, snapshot);
    EXPECT_EQ(snapshot.pixel(0, 0), picture.pixel(95, 45));
    EXPECT_EQ(snapshot.pixel(404, 404), picture.pixel(499, 449));

    const Bitmap small = randomPicture(100, 80, 10);
    // The 100 × 80 picture fills only columns 0–99 and rows 0–79 of the snapshot; the white starts
    // at column 100 and at row 80.
    copyQuestionSnapshot(small, 0, 0, snapshot);
    EXPECT_EQ(snapshot.pixel(99, 79), small.pixel(99, 79));
    EXPECT_EQ(snapshot.pixel(100, 0), kWhite);
    EXPECT_EQ(snapshot.pixel(0, 80), kWhite);
}
