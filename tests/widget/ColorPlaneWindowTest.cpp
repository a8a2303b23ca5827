/*
 * Drives the shown GradForm window through its controls and checks the colours it paints. Image1
 * holds a 256 × 256 plane in which the chosen primary is fixed by the track bar and the other two
 * channels fall as x and y grow, and a click copies the colour under the mouse into the Image5
 * sample. SetUp only shows the window, so whatever showing does not reset carries over between
 * tests.
 */
#include "FormControls.h"
#include "ShowWindow.h"
#include "app/Pixen_main.h"
#include "plane/ColorPlane.h"
#include "plane/Grad.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(GradForm); }

class ColorPlaneWindow : public ::testing::Test {
protected:
    void SetUp() override { showWindow(); }

    static void showWindow()
    {
        showExposed(GradForm);
    }

    static ColorValue plane(int x, int y) { return ui().image("Image1")->canvas().pixel(x, y); }
    // The sample is read at (60, 60); the click test checks that the same colour fills Image5 from
    // (0, 0) to (119, 119).
    static ColorValue sample() { return ui().image("Image5")->canvas().pixel(60, 60); }

    static void clickPlane(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseClick(ui().image("Image1"), button, {}, QPoint(x, y));
    }
};
}  // namespace

TEST_F(ColorPlaneWindow, ShowingDrawsRedAtTheInitialPosition)
{
    EXPECT_TRUE(ui().radio("RadioButton1")->isChecked());
    // The fixed primary's expected values here and below fit 255 − 8 × position: 8 gives 191, 31
    // gives 7, 0 gives 255, and 32 would give −1 but is expected as 0.
    EXPECT_EQ(ui().trackBar("TrackBar1")->value(), 8);
    // With red fixed, green is 255 − x and blue is 255 − y, so (255, 0) drops green to 0 and (255,
    // 255) drops both.
    EXPECT_EQ(plane(0, 0), rgbColor(191, 255, 255));
    EXPECT_EQ(plane(255, 0), rgbColor(191, 0, 255));
    EXPECT_EQ(plane(255, 255), rgbColor(191, 0, 0));
    EXPECT_EQ(plane(256, 100), kWhite);
    EXPECT_EQ(ui().image("Image4")->canvas().pixel(0, 0), rgbColor(255, 0, 0));
    EXPECT_TRUE(ui().image("Image5")->hasPicture()) << "the sample is white, not blank, before any click";
    EXPECT_EQ(sample(), kWhite);
    EXPECT_EQ(ui().image("Image1")->toolTip(), "マウスをクリックしてみてください。");
}

TEST_F(ColorPlaneWindow, RadioButtonsAndTrackBarStepsRedraw)
{
    QTest::mouseClick(ui().radio("RadioButton2"), Qt::LeftButton);
    EXPECT_EQ(plane(0, 0), rgbColor(255, 191, 255));
    EXPECT_EQ(ui().image("Image2")->canvas().pixel(0, 0), rgbColor(0, 0, 255));

    ui().trackBar("TrackBar1")->setFocus();
    // End moves the thumb to 32, where the fixed green is 0; one Left step back to 31 gives 7.
    QTest::keyClick(ui().trackBar("TrackBar1"), Qt::Key_End);
    EXPECT_EQ(plane(0, 0), rgbColor(255, 0, 255));
    QTest::keyClick(ui().trackBar("TrackBar1"), Qt::Key_Left);
    EXPECT_EQ(ui().trackBar("TrackBar1")->value(), 31);
    EXPECT_EQ(plane(0, 0), rgbColor(255, 7, 255));

    QTest::mouseClick(ui().radio("RadioButton3"), Qt::LeftButton);
    // Blue mode at (10, 20) gives red 255 − 10 and green 255 − 20, and blue 7 from position 31
    // left by the steps above.
    EXPECT_EQ(plane(10, 20), rgbColor(245, 235, 7));
}

TEST_F(ColorPlaneWindow, ClickShowsTheColourUnderTheMouseForAnyButton)
{
    clickPlane(Qt::LeftButton, 100, 50);
    // At (100, 50) with red 191: green is 255 − 100 = 155 and blue is 255 − 50 = 205.
    EXPECT_EQ(sample(), rgbColor(191, 155, 205));
    EXPECT_EQ(ui().image("Image5")->canvas().pixel(0, 0), sample());
    EXPECT_EQ(ui().image("Image5")->canvas().pixel(119, 119), sample());

    clickPlane(Qt::RightButton, 10, 20);
    EXPECT_EQ(sample(), plane(10, 20));
    clickPlane(Qt::MiddleButton, 30, 40);
    EXPECT_EQ(sample(), plane(30, 40));
}

TEST_F(ColorPlaneWindow, ClickOnColumnOrRow256CountsAs255)
{
    // With 256 clamped to 255 on both axes, the click gives the bottom-right colour: red 191 with
    // green and blue 0.
    clickPlane(Qt::LeftButton, 256, 256);
    EXPECT_EQ(sample(), rgbColor(191, 0, 0));
    clickPlane(Qt::LeftButton, 256, 0);
    EXPECT_EQ(sample(), plane(255, 0));
}

TEST_F(ColorPlaneWindow, CloseButtonEmptiesTheStartKeyAndTheCloseBoxDoesNot)
{
    // Edit1 on Form1 is filled first so the close box and Button1 can be told apart by what they
    // leave in it.
    FormControls(Form1).edit("Edit1")->setText("10");
    GradForm->close();
    EXPECT_FALSE(GradForm->isVisible());
    EXPECT_EQ(FormControls(Form1).edit("Edit1")->text(), "10");

    showWindow();
    QTest::mouseClick(ui().button("Button1"), Qt::LeftButton);
    EXPECT_FALSE(GradForm->isVisible());
    EXPECT_EQ(FormControls(Form1).edit("Edit1")->text(), "");
}

TEST_F(ColorPlaneWindow, ShowingAgainReturnsToRedAndKeepsTheTrackBarAndSample)
{
    QTest::mouseClick(ui().radio("RadioButton3"), Qt::LeftButton);
    ui().trackBar("TrackBar1")->setValue(0);
    clickPlane(Qt::LeftButton, 5, 5);
    const ColorValue clicked = sample();
    GradForm->close();

    showWindow();
    EXPECT_TRUE(ui().radio("RadioButton1")->isChecked());
    EXPECT_FALSE(ui().radio("RadioButton3")->isChecked());
    EXPECT_EQ(ui().trackBar("TrackBar1")->value(), 0);
    // Position 0 keeps red at 255, so the reshown red plane runs from white at (0, 0) to pure red
    // at (255, 255).
    EXPECT_EQ(plane(0, 0), rgbColor(255, 255, 255));
    EXPECT_EQ(plane(255, 255), rgbColor(255, 0, 0));
    EXPECT_EQ(sample(), clicked);
}

TEST_F(ColorPlaneWindow, MinimisingAndRestoringKeepsTheChosenPrimary)
{
    QTest::mouseClick(ui().radio("RadioButton3"), Qt::LeftButton);
    const ColorValue blue = plane(0, 0);
    GradForm->showMinimized();
    GradForm->showNormal();
    QShowEvent restored;  // what the desktop sends when the window comes back from the task bar
    // The show event runs the window's show handling on the restore; unlike showing after a close,
    // it must keep blue and leave the plane as it was.
    QApplication::sendEvent(GradForm, &restored);
    EXPECT_TRUE(ui().radio("RadioButton3")->isChecked());
    EXPECT_EQ(plane(0, 0), blue);
}

// The track bar's keys go the way of the platform the exercise was designed on: Up and PageUp
// move the thumb left to the lower position, Down and PageDown move it right.
TEST_F(ColorPlaneWindow, TrackBarKeysMoveTheThumbThePlatformWay)
{
    TrackBar* bar = ui().trackBar("TrackBar1");
    bar->setFocus();
    // From position 8, single keys move the thumb by 1 and page keys by 2, with Up and PageUp
    // lowering the value; Home and End reach 0 and 32.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 7},     {Qt::Key_PageUp, 5}, {Qt::Key_Down, 6},
                                             {Qt::Key_PageDown, 8}, {Qt::Key_Left, 7},  {Qt::Key_Right, 8},
                                             {Qt::Key_Home, 0},    {Qt::Key_End, 32}};
    for (const auto& [key, position] : steps) {
        QTest::keyClick(bar, key);
        EXPECT_EQ(bar->value(), position) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(plane(0, 0), rgbColor(0, 255, 255));
}
