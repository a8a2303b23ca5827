#include "app/Pixen_main.h"
#include "app/PixenStartup.h"
#include "bench/FirstPaintExit.h"
#include "platform/FormSetup.h"
#include "platform/PixenApplication.h"

// The program's start-up, ending at the launcher's first paint.
int main(int argc, char** argv)
{
    PixenApplication app(argc, argv);
    createWindows();
    placeWindow(Form1);
    exitAfterFirstPaint(Form1);
    Form1->show();
    const int result = PixenApplication::exec();
    destroyWindows();
    return result;
}
