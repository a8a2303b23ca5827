#include "app/PixenStartup.h"

#include "app/Helpunit.h"
#include "app/Pixen_main.h"
#include "picture/Waitunit.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "numbers/NumbersWindow.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "platform/ErrorBox.h"
#include "platform/FormSetup.h"
#include "platform/PixenApplication.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QEvent>

#include <array>

#include <exception>

namespace {
LaunchedWindows launchedWindows()
{
    createExerciseWindows();
    return {{ColorBunkaiForm, GradForm, ColorForm, MojiForm, GazouForm, IconForm}, ColorSetteiForm, HelpForm};
}
}  // namespace

void createWindows()
{
    Form1 = new TForm1(launchedWindows);
    createExerciseWindows();
}

void createExerciseWindows()
{
    if (ColorForm) return;
    ColorForm = new TColorForm;
    MojiForm = new TMojiForm;
    GazouForm = new TGazouForm;
    ColorSetteiForm = new TColorSetteiForm;
    WaitForm = new TWaitForm;
    IconForm = new TIconForm;
    GradForm = new TGradForm;
    ColorBunkaiForm = new TColorBunkaiForm;
    HelpForm = new THelpForm;

    // The one write from one window into another: the colour plane's "閉じる" empties the
    // launcher's start key box.
    QObject::connect(GradForm, &TGradForm::emptyStartKeyRequested, Form1, &TForm1::clearStartKey);

    // F2 in the exercises and the settings window shows their numbers; Ctrl+C copies their picture.
    numbersWindow = new NumbersWindow;
    const std::array<PixenForm*, 7> served{ColorBunkaiForm, GradForm,  ColorForm,      MojiForm,
                                           GazouForm,       IconForm, ColorSetteiForm};
    for (PixenForm* window : served) numbersWindow->serve(window);
}

namespace {
// Builds the other windows once the launcher has painted for the first time: queued, so the
// paint reaches the screen first.
class AfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                createExerciseWindows();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

template <typename Window>
void destroy(Window*& window)
{
    delete window;
    window = nullptr;
}
}  // namespace

void destroyWindows()
{
    // It lives inside the window it last served, so it goes first.
    destroy(numbersWindow);
    destroy(HelpForm);
    destroy(ColorBunkaiForm);
    destroy(GradForm);
    destroy(IconForm);
    destroy(WaitForm);
    destroy(ColorSetteiForm);
    destroy(GazouForm);
    destroy(MojiForm);
    destroy(ColorForm);
    destroy(Form1);
}

void startPixen()
{
    Form1 = new TForm1(launchedWindows);
    placeWindow(Form1);
    Form1->installEventFilter(new AfterFirstPaint(Form1));
    Form1->show();
}

int runPixen(int argc, char** argv)
{
    PixenApplication app(argc, argv);
    try {
        startPixen();
        PixenApplication::exec();
    } catch (...) {
        ErrorBox::show(std::current_exception());
    }
    destroyWindows();
    return 0;
}
