#include "app/PixenStartup.h"

#include "app/Pixen_main.h"
#include "app/WindowList.h"
#include "numbers/NumbersWindow.h"
#include "plane/Grad.h"
#include "platform/ErrorBox.h"
#include "platform/FormSetup.h"
#include "platform/PixenApplication.h"
#include "platform/PixenForm.h"

#include <QEvent>

#include <exception>
#include <ranges>

void createWindows()
{
    Form1 = new TForm1(createExerciseWindows);
    createExerciseWindows();
}

void createExerciseWindows()
{
    if (windowRows().front().window()) return;
    for (const WindowRow& row : windowRows()) row.create();

    // The one write from one window into another: the colour plane's "閉じる" empties the
    // launcher's start key box.
    QObject::connect(GradForm, &TGradForm::emptyStartKeyRequested, Form1, &TForm1::clearStartKey);

    // F2 in the exercises and the settings window shows their numbers; Ctrl+C copies their picture.
    numbersWindow = new NumbersWindow;
    for (const WindowRow& row : windowRows())
        if (row.showsNumbers) numbersWindow->serve(row.window());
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
}  // namespace

void destroyWindows()
{
    // It lives inside the window it last served, so it goes first.
    delete numbersWindow;
    numbersWindow = nullptr;
    for (const WindowRow& row : std::views::reverse(windowRows())) row.destroy();
    delete Form1;
    Form1 = nullptr;
}

void startPixen()
{
    Form1 = new TForm1(createExerciseWindows);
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
