#include "bench/PaintCycle.h"
#include "bench/RatioRow.h"
#include "decompose/Colorbunkai.h"
#include "icon/IconPalette.h"
#include "icon/Iconunit.h"
#include "numbers/NumbersWindow.h"
#include "plane/Grad.h"
#include "quiz/Colorunit.h"
#include "tests/widget/FormControls.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <chrono>
#include <functional>

// Each row sets a change the pupil makes in motion twice over: once for the exercise's own redraw
// of it, through to the paint on screen (the baseline), and once for the numbers window's update
// after it, through to the paint of its text (the operation), which then follows a change made
// untimed. The aim is that the numbers cost at most what the exercise's own redraw costs.
namespace {
constexpr int kChangesPerTiming = 20;

using Clock = std::chrono::steady_clock;

// The numbers open beside the window for the whole row, and the paints counted on both sides.
struct NumbersScene {
    explicit NumbersScene(PixenForm* window, ImageArea* redrawn)
        : window(window), exercisePaints(redrawn),
          numbersPaints(numbersWindow->findChild<QPlainTextEdit*>(QStringLiteral("NumbersText"))->viewport())
    {
    }

    void open() const
    {
        showExposed(*window);
        if (numbersWindow->owner() != window || !numbersWindow->isVisible()) numbersWindow->toggleFor(window);
        showExposed(*numbersWindow);
    }

    // The change made by a direct call of the exercise's handler, which tells the numbers nothing,
    // until the exercise has painted it.
    void change(const std::function<void()>& handler) const
    {
        const int before = exercisePaints.paints();
        handler();
        waitForPaint(exercisePaints, before);
    }

    // What a handler run by the program does after the change: the numbers told, until they paint.
    void updateNumbers() const
    {
        const int before = numbersPaints.paints();
        emit window->numbersChanged();
        waitForPaint(numbersPaints, before);
    }

    PixenForm* window;
    PaintCounter exercisePaints;
    PaintCounter numbersPaints;
};

TimedWork exerciseRedraw(std::function<NumbersScene&()> scene, std::function<void()> handler)
{
    return [scene = std::move(scene), handler = std::move(handler)]() -> std::optional<double> {
        const NumbersScene& s = scene();
        s.open();
        const auto start = Clock::now();
        for (int i = 0; i < kChangesPerTiming; ++i) s.change(handler);
        return std::chrono::duration<double>(Clock::now() - start).count() / kChangesPerTiming;
    };
}

TimedWork numbersUpdate(std::function<NumbersScene&()> scene, std::function<void()> handler)
{
    return [scene = std::move(scene), handler = std::move(handler)]() -> std::optional<double> {
        const NumbersScene& s = scene();
        s.open();
        double seconds = 0;
        for (int i = 0; i < kChangesPerTiming; ++i) {
            s.change(handler);
            const auto start = Clock::now();
            s.updateNumbers();
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        return seconds / kChangesPerTiming;
    };
}

template <typename Scene>
bool addNumbersRow(const char* name, const char* against, std::function<void()> handler, double aim = 1)
{
    const auto scene = []() -> NumbersScene& { return sharedScene<Scene>(); };
    return addTimedRatioRow({name, against, aim}, numbersUpdate(scene, handler), exerciseRedraw(scene, handler));
}

// A click on the plane, each at the next place along a diagonal: the sample shows its colour.
struct PlaneScene : NumbersScene {
    PlaneScene() : NumbersScene(GradForm, FormControls(GradForm).image("Image5")) {}
};

void clickPlane()
{
    static int place = 0;
    place = (place + 37) % 256;
    GradForm->Image1MouseDown(Qt::LeftButton, place, 255 - place);
}

// A step of the red amount down to 0 and back up: the pupil's square, bar and mixed colour.
struct QuizScene : NumbersScene {
    QuizScene() : NumbersScene(ColorForm, FormControls(ColorForm).image("Image5")) {}
};

void stepRedAmount()
{
    static int step = -1;
    UpDown* red = FormControls(ColorForm).upDown("UpDown1");
    if (red->position() == red->minimum()) step = 1;
    if (red->position() == red->maximum()) step = -1;
    {
        const QSignalBlocker quiet(red->boundEdit());
        red->setPosition(red->position() + step);
    }
    ColorForm->EditChange(1);
}

// One tick of the split of a picture, which starts again as soon as it has finished.
struct SweepScene : NumbersScene {
    SweepScene() : NumbersScene(ColorBunkaiForm, FormControls(ColorBunkaiForm).image("Image2"))
    {
        FormControls(ColorBunkaiForm).image("Image1")->setPicture(Bitmap(400, 400, 0x3366CC));
        splitAgain();
    }

    static void splitAgain()
    {
        ColorBunkaiForm->Button2Click();
        ColorBunkaiForm->Timer1.stop();  // the row makes the ticks itself
    }
};

// The tick that finds the split finished moves no pixel, so the next split starts with it, as
// the pupil's "分解" would start it.
void sweepTick()
{
    ColorBunkaiForm->Timer1Timer();
    if (TColorBunkaiForm::animationState().animPhase == SweepPhase::Finished) SweepScene::splitAgain();
}

// A stroke with the left button through the next cell, row after row across the icon.
struct IconScene : NumbersScene {
    IconScene() : NumbersScene(IconForm, FormControls(IconForm).image("Image1"))
    {
        IconForm->FormActivate();
        IconForm->Image1MouseDown(Qt::LeftButton, 5, 5);
    }
};

void dragIntoNextCell()
{
    static int cell = 0;
    cell = (cell + 1) % (32 * 32);
    IconForm->Image1MouseMove(10 * (cell % 32) + 5, 10 * (cell / 32) + 5);
}

// The same stroke across an icon of all sixteen colours, each cell in the colour after its left
// neighbour's: the compression lines at their longest (32 pairs a row, sixteen codes), the
// Huffman table's counts and codes changing with every cell the white brush takes.
struct MottledIconScene : NumbersScene {
    MottledIconScene() : NumbersScene(IconForm, FormControls(IconForm).image("Image1"))
    {
        IconForm->FormActivate();
        for (int cell = 0; cell < 32 * 32; ++cell) {
            const int x = 10 * (cell % 32) + 5;
            const int y = 10 * (cell / 32) + 5;
            IconForm->PaletteSquareMouseDown(Qt::LeftButton, kIconPalette[(cell + 1) % 16].color);
            IconForm->Image1MouseDown(Qt::LeftButton, x, y);
            IconForm->Image1MouseUp(Qt::LeftButton, x, y);
        }
        IconForm->PaletteSquareMouseDown(Qt::LeftButton, kWhite);
        IconForm->Image1MouseDown(Qt::LeftButton, 5, 5);
    }
};

const bool registered[] = {
    addNumbersRow<PlaneScene>("NumbersPlaneClick", "the plane's own redraw of the click, to its paint", clickPlane),
    addNumbersRow<QuizScene>("NumbersQuizStep", "the quiz's own redraw of the amount step, to its paint",
                             stepRedAmount),
    addNumbersRow<SweepScene>("NumbersSweepTick", "the sweep tick's own redraw, to its paint", sweepTick),
    addNumbersRow<IconScene>("NumbersIconDrag", "the icon editor's own redraw of the cell, to its paint",
                             dragIntoNextCell),
    addNumbersRow<MottledIconScene>("NumbersMottledIconDrag",
                                    "the icon editor's own redraw of the cell, to its paint", dragIntoNextCell, 2),
};
}  // namespace
