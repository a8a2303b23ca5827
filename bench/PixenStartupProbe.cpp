#include "app/PixenStartup.h"
#include "app/Pixen_main.h"
#include "bench/FirstPaintExit.h"
#include "platform/PixenApplication.h"

// The program's start-up, ending at the launcher's first paint.
int main(int argc, char** argv)
{
    PixenApplication app(argc, argv);
    startPixen();
    exitAfterFirstPaint(Form1);
    const int result = PixenApplication::exec();
    destroyWindows();
    return result;
}
